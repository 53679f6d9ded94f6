#pragma once

#include <vector>

#include "platform/core/math.h"

namespace playhouse {

/// A soft edge is smoothed when it is drawn at a slant. Seams between neighbours must be hard, or they show.
enum class Edge { Hard, Soft };

/// A convex shape, which is cut down to what may be seen of it.
class Polygon {
public:
    struct Corner {
        Vec2 at;
        Edge edge;  ///< The one that leads to the next corner.
    };

    Polygon(const Rect& rect, Edge edges);

    /// Anticlockwise.
    const std::vector<Corner>& corners() const { return corners_; }
    bool empty() const { return corners_.size() < 3; }
    float area() const;
    /// The smallest upright rectangle around it; none when it is empty.
    Rect bounds() const;
    /// Whether it is an upright rectangle.
    bool upright() const;

    Polygon Mapped(const Affine& map) const;
    /// Keeps what is on the left of the line that runs through a point in a direction.
    void KeepLeftOf(Vec2 point, Vec2 direction, Edge cut);
    void KeepInside(const Polygon& other);
    /// The pieces of it that lie outside a convex hole. The seams between them are hard.
    std::vector<Polygon> Around(const Polygon& hole) const;

private:
    std::vector<Corner> corners_;
};

}  // namespace playhouse
