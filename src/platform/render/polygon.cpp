/*
 * Cuts convex polygons along straight lines, while each corner carries the kind of the edge that
 * leads on from it. `KeepLeftOf` is the basic cut. `KeepInside` repeats it along the sides of
 * another polygon, and `Around` makes it twice per side, once to split off what lies beyond and
 * once to go on with the rest. All of this relies on anticlockwise corners, which put the inside
 * on the left of each edge and make `area` positive.
 */
#include "platform/render/polygon.h"

#include <algorithm>
#include <glm/common.hpp>

namespace playhouse {
namespace {

/// In pixels. A corner that only rounding has put beyond a line is on it.
constexpr float kSlack = 0.002f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Polygon::Polygon(const Rect& rect, Edge edges) {
    // Negated so that a NaN size leaves the polygon empty too.
    if (!(rect.size().x > 0 && rect.size().y > 0)) return;
    corners_ = {{rect.min, edges},
                {{rect.max.x, rect.min.y}, edges},
                {rect.max, edges},
                {{rect.min.x, rect.max.y}, edges}};
}

float Polygon::area() const {
    float doubled = 0;
    for (std::size_t i = 2; i < corners_.size(); ++i) {
        // A fan of triangles from corner 0, each counted double: a 4 by 3 rectangle gives 12 + 12,
        // halved to 12.
        doubled += Cross(corners_[i - 1].at - corners_[0].at, corners_[i].at - corners_[0].at);
    }
    return doubled / 2;
}

Rect Polygon::bounds() const {
    if (empty()) return {};
    Rect bounds{corners_.front().at, corners_.front().at};
    for (const Corner& corner : corners_) {
        bounds = {glm::min(bounds.min, corner.at), glm::max(bounds.max, corner.at)};
    }
    return bounds;
}

bool Polygon::upright() const {
    const Vec2 size = bounds().size();
    return !empty() && size.x * size.y - area() <= 1;
}

Polygon Polygon::Mapped(const Affine& map) const {
    Polygon mapped = *this;
    // Mirroring reverses the direction of travel, so the corners are listed backwards to stay
    // anticlockwise. Four of them come out as 0, 3, 2, 1, with the edges of 3, 2, 1, 0.
    const bool mirrored = map.determinant() < 0;
    const std::size_t count = corners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Going round backwards, a corner leads along the edge that used to lead to it.
        mapped.corners_[i] =
            mirrored ? Corner{map * corners_[(count - i) % count].at, corners_[count - 1 - i].edge}
                     : Corner{map * corners_[i].at, corners_[i].edge};
    }
    return mapped;
}

void Polygon::KeepLeftOf(Vec2 point, Vec2 direction, Edge cut) {
    // The cross product grows with the direction's length, so the slack must as well to remain a
    // distance in pixels.
    const float slack = kSlack * Length(direction);
    const auto leftness = [&](const Corner& corner) { return Cross(direction, corner.at - point); };
    const auto inside = [&](const Corner& corner) { return leftness(corner) >= -slack; };
    if (std::ranges::all_of(corners_, inside)) return;

    std::vector<Corner> kept;
    kept.reserve(corners_.size() + 1);
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const Corner& from = corners_[i];
        const Corner& to = corners_[(i + 1) % corners_.size()];
        if (inside(from)) kept.push_back(from);
        if (inside(from) == inside(to)) continue;
        // With a leftness of 3 at `from` and -1 at `to`, the crossing lies 3 / 4 of the way along.
        const Vec2 crossing = Lerp(from.at, to.at, leftness(from) / (leftness(from) - leftness(to)));
        // On the way out, the new corner begins the edge along the cut. On the way back in, it
        // begins what is left of the old edge.
        kept.push_back({crossing, inside(from) ? cut : from.edge});
    }
    corners_ = std::move(kept);
    if (!(area() > kSlack)) corners_.clear();
}

void Polygon::KeepInside(const Polygon& other) {
    if (other.empty()) corners_.clear();
    for (std::size_t i = 0; i < other.corners_.size() && !empty(); ++i) {
        const Corner& from = other.corners_[i];
        const Vec2 along = other.corners_[(i + 1) % other.corners_.size()].at - from.at;
        // A cut through a corner leaves an edge too short to have a direction.
        if (Length(along) > 10 * kSlack) KeepLeftOf(from.at, along, from.edge);
    }
}

std::vector<Polygon> Polygon::Around(const Polygon& hole) const {
    if (hole.empty()) return {*this};
    std::vector<Polygon> pieces;
    Polygon rest = *this;
    // What lies beyond each side of the hole in turn.
    for (std::size_t i = 0; i < hole.corners_.size() && !rest.empty(); ++i) {
        const Vec2 from = hole.corners_[i].at,
                   along = hole.corners_[(i + 1) % hole.corners_.size()].at - from;
        Polygon beyond = rest;
        beyond.KeepLeftOf(from, -along, Edge::Hard);
        if (!beyond.empty()) pieces.push_back(std::move(beyond));
        // Leaves this side's piece out of the rest, so later pieces do not cover it again. What
        // remains after the last side lies within the hole and is dropped.
        rest.KeepLeftOf(from, along, Edge::Hard);
    }
    return pieces;
}

}  // namespace playhouse
