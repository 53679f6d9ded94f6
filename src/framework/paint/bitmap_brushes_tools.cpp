/*
 * Paints a brush image onto the drawing, `kPixels` pixels at a time. `DrawCustomBrush2` picks
 * where the colours come from, `StampFrom` how they mix with what is there, and `Stamp` carries
 * both out over the unlocked runs of each row. These choices are made once a stamp, not once a
 * pixel. `DrawLineBrush` goes another way: it needs no brush image and writes circles straight
 * into the rows.
 */
#include "framework/paint/bitmap_brushes_tools.h"

#include "framework/paint/quad.h"
#include "framework/paint/raster.h"

namespace playhouse::BitmapBrushesTools {
namespace {

using namespace quad;
using namespace raster;

/// Stamps the brush image with its first pixel at `corner`. `sourcesAt(x, y, brushPixels)` gives the colours
/// to paint from (x, y) on, and `mix(targets, sources, alpha)` the result, leaving a target whose alpha is 0.
void Stamp(PaintSurface& surface, glm::ivec2 corner, auto sourcesAt, auto mix) {
    const Pixels& image = *surface.customBrushBytes;
    // A mask for every lane: 0 - 1 sets all bits when black is protected, and 0 - 0 switches the
    // test below off.
    const Flags protectsBlack = Flags{} - !surface.canDrawOnBlack;
    for (int row = 0; row < image.height(); ++row) {
        ForUnlocked(surface, {corner.y + row, corner.x, corner.x + image.width()}, [&](Run run) {
            Rgba* const drawing = surface.EditRow(run.y).data();
            const Rgba* const brush = image.Row(row).data();
            const auto paint = [=](int x, auto count) {
                const Quad targets = Load(&drawing[x], count);
                // A run may begin inside the stamp: with the corner at 10 and a run from 13, the
                // first brush pixel read is 3.
                const Quad brushPixels = Load(&brush[x - corner.x], count);
                // Protected pixels get alpha 0, so no `mix` needs to know about them.
                const Quad alpha = (protectsBlack & IsBlack(targets)) ? 0 : AlphaOf(brushPixels);
                Save(mix(targets, sourcesAt(x, run.y, brushPixels), alpha), &drawing[x], count);
            };
            int x = run.first;
            // Whole groups first, then the rest with its exact count, so that nothing past the
            // run, which may be locked, is written. Were `kPixels` 4, a run from 3 to 13 would
            // give groups at 3 and 7, then two pixels at 11.
            for (; x + kPixels <= run.last; x += kPixels) paint(x, std::integral_constant<int, kPixels>());
            if (x < run.last) paint(x, run.last - x);
        });
    }
}

void StampFrom(PaintSurface& surface, glm::ivec2 corner, auto sourcesAt) {
    if (!surface.useAdditiveColors) {
        const bool cutsOff = surface.brushMode == BrushProperties::Simple && surface.useCustomBrushAlpha;
        // Without the cut-off, 1 lets every brush pixel that is not wholly transparent replace its
        // target.
        const std::uint32_t leastAlpha = cutsOff ? kCutOffAlpha : 1;
        Stamp(surface, corner, sourcesAt, [=](Quad targets, Quad sources, Quad alpha) {
            return alpha >= leastAlpha ? sources : targets;
        });
    } else if (surface.useCustomBrushAlpha) {
        Stamp(surface, corner, sourcesAt,
              [](Quad targets, Quad sources, Quad alpha) { return BlendByAlpha(targets, sources, alpha); });
    } else {
        // Here the brush's alpha only tells whether a pixel is painted; how strongly is the same
        // for the whole stamp.
        const float factor = Strength(surface, surface.paintColor.a);
        Stamp(surface, corner, sourcesAt, [=](Quad targets, Quad sources, Quad alpha) {
            for (int i = 0; i < kPixels; ++i) {
                if (alpha[i] != 0) targets[i] = Lane(Blend(Colour(targets[i]), Colour(sources[i]), factor));
            }
            return targets;
        });
    }
}

auto Plain(Rgba colour) {
    return [all = Quad{} + Lane(colour)](int, int, Quad) { return all; };
}

auto Tiled(const Pixels& pattern) {
    // The coordinates are the drawing's, not the brush's, so neighbouring stamps continue one
    // pattern. The pattern is held by reference and must outlive the stamp.
    return [&pattern](int x, int y, Quad) {
        Quad texels{};
        for (int i = 0; i < kPixels; ++i) texels[i] = Lane(Texel(pattern, x + i, y));
        return texels;
    };
}

}  // namespace

void DrawCustomBrush2(int px, int py, PaintSurface& surface) {
    if (!IsUsable(surface.customBrushBytes)) return;
    const Pixels& image = *surface.customBrushBytes;
    // Halves round down: at 10, a brush 5 wide covers 8 to 12, and one 4 wide covers 8 to 11.
    const glm::ivec2 corner{px - image.width() / 2, py - image.height() / 2};

    switch (surface.brushMode) {
        case BrushProperties::Clear: return StampFrom(surface, corner, Plain(surface.clearColor));
        case BrushProperties::Default: return StampFrom(surface, corner, Plain(surface.paintColor));
        case BrushProperties::Simple:
            return StampFrom(surface, corner, [](int, int, Quad own) { return own; });
        case BrushProperties::Pattern:
            // Without a usable pattern the stamp paints nothing.
            if (IsUsable(surface.patternBrushBytes))
                StampFrom(surface, corner, Tiled(*surface.patternBrushBytes));
    }
}

void DrawLineWithBrush(glm::vec2 start, glm::vec2 end, PaintSurface& surface) {
    ForSpacedPoints(start, end, surface.brushSize / 2,
                    [&](int x, int y) { DrawCustomBrush2(x, y, surface); });
}

void DrawLineBrush(glm::vec2 start, glm::vec2 end, const LinePass& pass, PaintSurface& surface) {
    // The circles overlap heavily, so each pixel is overwritten with a colour that depends only on
    // its place; blending would build up with every pass.
    const auto cover = [&](Run run) {
        const auto row = surface.EditRow(run.y);
        for (int x = run.first; x < run.last; ++x)
            row[x] = pass.pattern ? Texel(*pass.pattern, x, run.y) : pass.colour;
    };
    ForSpacedPoints(start, end, 0, [&](int x, int y) { ForCircle(surface, x, y, pass.radius, cover); });
}

}  // namespace playhouse::BitmapBrushesTools
