#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace playhouse {

/// A collider's shape laid into some space: all that lies within `radius` of a path. A circle is one point.
struct Figure {
    std::vector<Vec2> points;
    float radius = 0;
    bool closed = false;  ///< The last point joins the first.
    bool filled = false;  ///< What the path encloses belongs to it too.

    static Figure Of(const Collider& collider, const Affine& toSpace);
    static Figure InWorld(const Collider& collider) { return Of(collider, collider.object().toWorld()); }

    int segmentCount() const;
    /// Counting on round the path, past its end.
    Vec2 point(int index) const { return points[index % points.size()]; }

    bool Overlaps(const Figure& other) const;
    /// The same but for rounding errors.
    bool Resembles(const Figure& other) const;

private:
    bool Encloses(Vec2 place) const;
};

/// Positive when the way from a through b to c turns left: twice the area of that triangle.
inline float Bend(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace playhouse
