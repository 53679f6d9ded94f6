#pragma once

#include <glm/vec2.hpp>

#include "framework/paint/paint_surface.h"

/// Painting with shapes, in the paint colour or the pattern. Nothing here allocates.
namespace playhouse::VectorBrushesTools {

/// A circle of radius `brushSize`, inside the lock area; nothing when its centre is protected.
void DrawCircle(int x, int y, PaintSurface& surface);
void DrawPatternCircle(int x, int y, PaintSurface& surface);

/// A block of `customBrushWidth` by `customBrushHeight` that replaces whatever is under it, even
/// locked or protected pixels.
void DrawRectangle(int px, int py, PaintSurface& surface);
void DrawPatternRectangle(int px, int py, PaintSurface& surface);

/// Lines of circles, pattern circles and rectangles, half a shape's size apart.
void DrawLine(glm::vec2 start, glm::vec2 end, PaintSurface& surface);
void DrawLineWithPattern(glm::vec2 start, glm::vec2 end, PaintSurface& surface);
void DrawLineWithVectorBrush(glm::vec2 start, glm::vec2 end, PaintSurface& surface);

}  // namespace playhouse::VectorBrushesTools
