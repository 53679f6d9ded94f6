#pragma once

#include <glm/vec2.hpp>

#include "framework/paint/paint_surface.h"

/// Painting with images. Nothing here allocates.
namespace playhouse::BitmapBrushesTools {

/// Stamps the brush image centred on a pixel, leaving locked and protected pixels.
void DrawCustomBrush2(int px, int py, PaintSurface& surface);

/// Stamps along a line, half of `brushSize` apart.
void DrawLineWithBrush(glm::vec2 start, glm::vec2 end, PaintSurface& surface);

/// One pass of a line in line-paint mode: how wide it is and what covers it.
struct LinePass {
    int radius = 0;
    Rgba colour;
    const Pixels* pattern = nullptr;  ///< Used in place of the colour.
};

/// Covers an unbroken line with round ends, without blending.
void DrawLineBrush(glm::vec2 start, glm::vec2 end, const LinePass& pass, PaintSurface& surface);

}  // namespace playhouse::BitmapBrushesTools
