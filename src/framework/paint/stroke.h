#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "framework/paint/paint_surface.h"

namespace playhouse {

/// One of the stamps or fills; none stamps nothing.
using StampTool = void (*)(int x, int y, PaintSurface& surface);

/// The stamp that a brush makes. Touches and immediate stamps ask for a circle whatever its `shape`.
StampTool StampOf(const PaintSurface& surface, VectorBrush shape);

/// What was done at one point of a stroke.
struct StrokePoint {
    glm::ivec2 at{};
    StampTool stamp = nullptr;
    std::optional<glm::ivec2> joinedFrom;  ///< The start of a line drawn to here, after the stamp.
};

/// Which points of a line-paint stroke one finger made.
struct TouchCoordinates {
    int fingerId = 0;
    std::vector<std::size_t> indices;
};

/// A stroke as it was painted. Painting and undo both draw through it, so a stroke that is drawn again
/// comes out the same to the byte.
struct Stroke {
    std::vector<StrokePoint> drawCoordinates;
    std::vector<TouchCoordinates> touchCoordinates;

    /// Notes that the newest point belongs to a finger's line.
    void AddTouchCoordinate(int fingerId);

    /// Draws one point, or all in order, with the surface's present brush.
    void DrawPoint(std::size_t index, PaintSurface& surface) const;
    void Draw(PaintSurface& surface) const;
};

}  // namespace playhouse
