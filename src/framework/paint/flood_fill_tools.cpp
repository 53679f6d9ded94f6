/*
 * Fills in two steps: an area is first marked in a guide image, then the same pixels of the
 * drawing are painted. The guide is the drawing itself or the mask image, and the tolerance is 0
 * or `paintThreshold`. The public functions differ in these two choices and in whether
 * `FillAndLock` keeps the area as the new lock mask.
 */
#include "framework/paint/flood_fill_tools.h"

#include "framework/paint/region.h"

namespace playhouse::FloodFillTools {
namespace {

/// Paints the area of `guide` around the seed, and returns it; nothing when the seed is refused.
std::optional<LockMask> Fill(int x, int y, PaintSurface& surface, const Pixels& guide, int tolerance) {
    // The guide is read with the drawing's width and height, so a mask image must have the same
    // size.
    const RegionSource source{guide.all(), surface.texWidth(), surface.texHeight()};
    const auto seed = source.ColourAt(x, y);
    // The order matters: a seed outside has no colour, and the drawing is then not read there.
    if (!seed || surface.Protects(surface.pixels.At(x, y))) return std::nullopt;

    // The area is complete before any pixel changes, so painting a drawing that is its own guide
    // cannot disturb the colour test.
    LockMask area = SpreadFrom(x, y, source, ColourTest(*seed, tolerance));
    // Marks the seed itself, row by row: in an area 100 wide, (3, 2) is entry 203.
    area.open[x + y * area.width] = 1;
    const auto pixels = surface.pixels.all();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (area.open[i]) pixels[i] = surface.paintColor;
    }
    surface.textureNeedsUpdate = true;
    return area;
}

void FillAndLock(int x, int y, PaintSurface& surface, const Pixels& guide, int tolerance) {
    // A refused seed leaves the earlier lock area in force.
    if (auto area = Fill(x, y, surface, guide, tolerance)) {
        surface.lockMaskPixels = std::make_shared<LockMask>(std::move(*area));
    }
}

}  // namespace

void FloodFill(int x, int y, PaintSurface& surface) {
    surface.log("FloodFill");
    // An exact fill with the colour already there would change nothing. The locking fills have no
    // such shortcut, as they must still set the lock area.
    if (surface.pixels.Contains(x, y) && surface.pixels.At(x, y) == surface.paintColor) return;
    Fill(x, y, surface, surface.pixels, 0);
}

void FloodFillMaskOnly(int x, int y, PaintSurface& surface) {
    surface.log("FloodFillMaskOnly");
    FillAndLock(x, y, surface, surface.maskPixels, 0);
}

void FloodFillWithTreshold(int x, int y, PaintSurface& surface) {
    surface.log("FloodFillWithThreshold");
    FillAndLock(x, y, surface, surface.pixels, surface.paintThreshold);
}

void FloodFillMaskOnlyWithThreshold(int x, int y, PaintSurface& surface) {
    surface.log("FloodFillMaskOnlyWithThreshold");
    FillAndLock(x, y, surface, surface.maskPixels, surface.paintThreshold);
}

void FloodFillAutoMaskWithThreshold(int x, int y, PaintSurface& surface) {
    surface.log("FloodFill");
    FillAndLock(x, y, surface, surface.pixels, surface.paintThreshold);
}

void FillBySettings(int x, int y, PaintSurface& surface) {
    if (surface.useThreshold) {
        (surface.useMaskLayerOnly ? FloodFillMaskOnlyWithThreshold : FloodFillWithTreshold)(x, y, surface);
    } else {
        (surface.useMaskLayerOnly ? FloodFillMaskOnly : FloodFill)(x, y, surface);
    }
}

}  // namespace playhouse::FloodFillTools
