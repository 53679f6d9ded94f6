/*
 * Turns colliders into figures and tests whether two of them overlap. Figure::Of has Tracer list a
 * shape's points in the object's own space, then carries them and the radius into the space asked
 * for. Overlaps looks for one figure inside the other, then for two segments no further apart than
 * both radii together, so one test serves circles, boxes, polygons and walls.
 */
#include "platform/physics/figure.h"

#include <algorithm>

namespace playhouse {
namespace {

/// In world units: a seventh of a pixel.
constexpr float kRoundingError = 0.001f;

struct Tracer {
    const Object& object;

    Figure operator()(const CircleShape& circle) const { return {{circle.centre}, circle.radius}; }
    Figure operator()(const PolygonShape& polygon) const { return {polygon.points, 0, true, true}; }
    Figure operator()(const EdgeShape& edge) const { return {edge.points, 0, edge.closed}; }
    Figure operator()(const BoxShape& box) const {
        const Rect own = box.size == Vec2{0} ? object.rect() : Rect{-box.size / 2.f, box.size / 2.f};
        const Vec2 min = own.min + box.centre, max = own.max + box.centre;
        return {{min, {max.x, min.y}, max, {min.x, max.y}}, 0, true, true};
    }
};

struct Segment {
    Vec2 from, to;

    float DistanceTo(Vec2 point) const {
        const Vec2 along = to - from;
        const float squared = glm::dot(along, along);
        // A circle's segment has no length and so no direction to project on; its distance is that
        // to its one point.
        return Distance(point, squared > 0 ? Lerp(from, to, glm::dot(point - from, along) / squared) : from);
    }

    bool Parts(const Segment& other) const {
        return Bend(from, to, other.from) * Bend(from, to, other.to) < 0;
    }

    float DistanceTo(const Segment& other) const {
        // Segments cross when each has the other's ends on opposite sides. Otherwise the shortest
        // gap is found at one of the four ends, which also covers a mere touch.
        if (Parts(other) && other.Parts(*this)) return 0;
        return std::min(
            {DistanceTo(other.from), DistanceTo(other.to), other.DistanceTo(from), other.DistanceTo(to)});
    }
};

}  // namespace

Figure Figure::Of(const Collider& collider, const Affine& toSpace) {
    // An object scaled flat gives an empty figure, which overlaps nothing.
    if (toSpace.determinant() == 0) return {};
    Figure figure = std::visit(Tracer{collider.object()}, collider.shape);
    for (Vec2& each : figure.points) each = toSpace * each;
    // A circle stays a circle under uneven scale and takes the larger one: radius 10 scaled by 2
    // and 3 becomes 30.
    figure.radius *= std::max(Length(toSpace.x), Length(toSpace.y));
    return figure;
}

int Figure::segmentCount() const {
    const int count = static_cast<int>(points.size());
    // A lone point counts as a segment from itself to itself, so circles pass through the same
    // loops. Four points make four segments if closed and three if open.
    return closed || count <= 1 ? count : count - 1;
}

bool Figure::Encloses(Vec2 place) const {
    bool inside = false;
    for (int i = 0; filled && i < segmentCount(); ++i) {
        const Vec2 a = point(i), b = point(i + 1);
        const bool passesLevel = (a.y > place.y) != (b.y > place.y);
        // Counts the edges to the right of the place; an odd number means inside. A corner exactly
        // on the level counts as below it, so the two edges that share it are not miscounted.
        if (passesLevel && (Bend(a, b, place) > 0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
}

bool Figure::Overlaps(const Figure& other) const {
    if (points.empty() || other.points.empty()) return false;
    // One point of each is enough: if no segments meet, a figure lies wholly inside the other or
    // wholly outside.
    if (Encloses(other.points.front()) || other.Encloses(points.front())) return true;
    for (int i = 0; i < segmentCount(); ++i) {
        const Segment mine{point(i), point(i + 1)};
        for (int j = 0; j < other.segmentCount(); ++j) {
            const Segment theirs{other.point(j), other.point(j + 1)};
            if (mine.DistanceTo(theirs) <= radius + other.radius) return true;
        }
    }
    return false;
}

bool Figure::Resembles(const Figure& other) const {
    const auto near = [](Vec2 a, Vec2 b) { return Distance(a, b) < kRoundingError; };
    return closed == other.closed && filled == other.filled &&
           std::abs(radius - other.radius) < kRoundingError && std::ranges::equal(points, other.points, near);
}

}  // namespace playhouse
