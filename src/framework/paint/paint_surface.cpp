/*
 * Turns texture coordinates into pixel positions, and grows a lock area from a seed pixel by
 * colour.
 */
#include "framework/paint/paint_surface.h"

#include <algorithm>
#include <cmath>

#include "framework/paint/region.h"

namespace playhouse {
namespace {

float Scaled(float fraction, int size) {
    const auto edge = static_cast<float>(size);
    // `nextafter` gives the largest float below the size. On a width of 512, a fraction of 1
    // becomes just under 512, which truncates to column 511.
    return std::clamp(fraction * edge, 0.0f, std::nextafter(edge, 0.0f));
}

}  // namespace

glm::vec2 PaintSurface::PixelAt(glm::vec2 uv) const {
    return {Scaled(uv.x, texWidth()), Scaled(uv.y, texHeight())};
}

void PaintSurface::CreateAreaLockMask(int x, int y) {
    if (useThreshold) {
        log(useMaskLayerOnly ? "LockAreaFillWithThresholdMaskOnly" : "LockMaskFillWithTreshold");
    } else if (!useMaskLayerOnly) {
        log("LockAreaFill");
    }

    const RegionSource source{(useMaskLayerOnly ? maskPixels : pixels).all(), texWidth(), texHeight()};
    const auto seed = source.ColourAt(x, y);
    if (!seed || Protects(*seed)) return;

    // What was already painted with this colour still belongs to the area.
    const int tolerance = useThreshold ? paintThreshold : 0;
    ColourTest test(*seed, tolerance);
    if (!(useThreshold && useMaskLayerOnly)) test.AlsoAccept(paintColor, tolerance);
    // A new mask is made instead of writing into the old one, because copies of the brush settings
    // may still share that.
    lockMaskPixels = std::make_shared<LockMask>(SpreadFrom(x, y, source, test));
}

}  // namespace playhouse
