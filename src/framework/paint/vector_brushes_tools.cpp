/*
 * Paints circles and rectangles by cutting them into horizontal runs and handing each pixel of a
 * run to a small lambda that decides its colour. PaintCircle and PaintRectangle supply the shape,
 * EachPixel joins it to the colouring, and the line functions repeat a shape along Bresenham's
 * points. Circles go through the lock mask, whereas rectangles are clipped to the drawing alone.
 */
#include "framework/paint/vector_brushes_tools.h"

#include "framework/paint/raster.h"

namespace playhouse::VectorBrushesTools {
namespace {

using namespace raster;

/// Turns `paint(pixel, x, y)` into a painter of runs.
auto EachPixel(PaintSurface& surface, auto paint) {
    // The row is fetched once per run. The surface is held by reference, so the painter must not
    // outlive it.
    return [&surface, paint](Run run) {
        const auto row = surface.EditRow(run.y);
        for (int x = run.first; x < run.last; ++x) paint(row[x], x, run.y);
    };
}

void PaintCircle(int x, int y, PaintSurface& surface, auto paint) {
    ForCircle(surface, x, y, surface.brushSize, EachPixel(surface, paint));
}

void PaintRectangle(int px, int py, PaintSurface& surface, auto paint) {
    // A width of 5 at px 10 covers columns 8 to 12; a width of 4 covers 8 to 11.
    const int left = px - surface.customBrushWidth / 2;
    const int bottom = py - surface.customBrushHeight / 2;
    for (int y = bottom; y < bottom + surface.customBrushHeight; ++y) {
        ForInside(surface.pixels, {y, left, left + surface.customBrushWidth}, EachPixel(surface, paint));
    }
}

}  // namespace

void DrawCircle(int x, int y, PaintSurface& surface) {
    const Rgba colour = surface.paintColor;
    if (surface.useAdditiveColors) {
        const float factor = Strength(surface, colour.a);
        PaintCircle(x, y, surface, [=](Rgba& pixel, int, int) { pixel = Blend(pixel, colour, factor); });
    } else {
        PaintCircle(x, y, surface, [=](Rgba& pixel, int, int) { pixel = colour; });
    }
}

void DrawPatternCircle(int x, int y, PaintSurface& surface) {
    if (!IsUsable(surface.patternBrushBytes)) return;
    PaintCircle(x, y, surface, [&](Rgba& pixel, int column, int row) {
        // Texels are looked up by the drawing's own column and row, not the circle's, so
        // overlapping stamps continue one pattern without seams.
        const Rgba texel = Texel(*surface.patternBrushBytes, column, row);
        if (surface.useAdditiveColors) {
            pixel = Blend(pixel, texel, Strength(surface, texel.a));
        } else if (texel.a >= kCutOffAlpha) {
            pixel = texel;
        }
    });
}

void DrawRectangle(int px, int py, PaintSurface& surface) {
    PaintRectangle(px, py, surface, [&](Rgba& pixel, int, int) { pixel = surface.paintColor; });
}

void DrawPatternRectangle(int px, int py, PaintSurface& surface) {
    if (!IsUsable(surface.patternBrushBytes)) return;
    // Texels are copied whatever their alpha, with neither the blending nor the cut-off of the
    // pattern circle.
    PaintRectangle(px, py, surface,
                   [&](Rgba& pixel, int x, int y) { pixel = Texel(*surface.patternBrushBytes, x, y); });
}

void DrawLine(glm::vec2 start, glm::vec2 end, PaintSurface& surface) {
    // A brushSize of 10 gives a spacing of 5, so the sixth point is stamped, then the twelfth. A
    // line of fewer than six points stamps nothing here.
    ForSpacedPoints(start, end, surface.brushSize / 2, [&](int x, int y) { DrawCircle(x, y, surface); });
}

void DrawLineWithPattern(glm::vec2 start, glm::vec2 end, PaintSurface& surface) {
    ForSpacedPoints(start, end, surface.brushSize / 2,
                    [&](int x, int y) { DrawPatternCircle(x, y, surface); });
}

void DrawLineWithVectorBrush(glm::vec2 start, glm::vec2 end, PaintSurface& surface) {
    // The shorter side sets the spacing, so that steps along either axis leave no gaps: 6 by 20
    // stamps every fourth point.
    const int spacing = std::min(surface.customBrushWidth, surface.customBrushHeight) / 2;
    ForSpacedPoints(start, end, spacing, [&](int x, int y) { DrawRectangle(x, y, surface); });
}

}  // namespace playhouse::VectorBrushesTools
