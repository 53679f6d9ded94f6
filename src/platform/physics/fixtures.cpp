/*
 * Turns a solid's figure into Box2D fixtures on a body: a circle where there is a radius, convex
 * polygons for a filled outline, and separate edges for the rest. A Box2D polygon must be convex
 * and has a limited number of corners, so ConvexPieces cuts triangles off an outline until what
 * remains fits.
 */
#include "platform/physics/fixtures.h"

#include <algorithm>

namespace playhouse {
namespace {

using Polygon = std::vector<Vec2>;

/// Positive for an outline that runs anticlockwise.
float Area(const Polygon& polygon) {
    float twice = 0;
    // Adds up a fan of signed triangles from the first point, so dents subtract themselves. A
    // square with sides of 2 gives 4 + 4, halved to 4.
    for (std::size_t i = 2; i < polygon.size(); ++i) twice += Bend(polygon[0], polygon[i - 1], polygon[i]);
    return twice / 2;
}

bool IsSliver(const Polygon& polygon) {
    float perimeter = Distance(polygon.back(), polygon.front());
    for (std::size_t i = 1; i < polygon.size(); ++i) perimeter += Distance(polygon[i - 1], polygon[i]);
    // A long strip's area is about half its perimeter times its width, so this asks whether it is
    // thinner than the slop. An area of 0 passes as a sliver too.
    return Area(polygon) <= perimeter * b2_linearSlop / 2;
}

/// A point of an anticlockwise outline, between its two neighbours.
struct Corner {
    Corner(const Polygon& polygon, std::size_t index)
        : a(polygon[(index + polygon.size() - 1) % polygon.size()]),
          b(polygon[index]),
          c(polygon[(index + 1) % polygon.size()]) {}

    // A straight corner counts as convex, so extra points along a side do not force a cut.
    bool convex() const { return Bend(a, b, c) >= 0; }
    bool Covers(Vec2 p) const {
        // The corner's own points are left out by value, so a repeated point does not block the
        // cut. Points on the triangle's border do count as covered.
        return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
    }

    Vec2 a, b, c;
};

bool FitsOneFixture(const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (!Corner(polygon, i).convex()) return false;
    }
    return polygon.size() <= b2_maxPolygonVertices;
}

/// Cuts off a corner that has no other point in it. Only an outline that crosses itself has none.
std::optional<Polygon> CutCorner(Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // Holds copies of the three points, which therefore survive the erase below.
        const Corner corner(polygon, i);
        if (!corner.convex() || std::ranges::any_of(polygon, [&](Vec2 p) { return corner.Covers(p); }))
            continue;
        polygon.erase(polygon.begin() + i);
        return Polygon{corner.a, corner.b, corner.c};
    }
    return {};
}

std::vector<Polygon> ConvexPieces(Polygon rest) {
    // The corner tests take an anticlockwise outline for granted.
    if (Area(rest) < 0) std::ranges::reverse(rest);
    std::vector<Polygon> pieces;
    // Each cut takes one point away, so the loop ends. A four-pointed outline with a dent becomes
    // two triangles after one cut.
    while (!FitsOneFixture(rest)) {
        std::optional<Polygon> corner = CutCorner(rest);
        if (!corner) return pieces;
        pieces.push_back(std::move(*corner));
    }
    pieces.push_back(std::move(rest));
    return pieces;
}

void AddFixture(b2Body& body, const b2Shape& shape, const Solid& solid) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    // Equal density spreads the mass by area; SimulatedObject sets the total afterwards.
    fixture.density = 1;
    fixture.friction = solid.friction;
    fixture.restitution = solid.bounce;
    // Box2D copies the shape, so the caller's may be a local variable.
    body.CreateFixture(&fixture);
}

void AddCircle(b2Body& body, const Solid& solid) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(solid.figure.point(0));
    circle.m_radius = solid.figure.radius;
    AddFixture(body, circle, solid);
}

void AddPolygon(b2Body& body, const Solid& solid) {
    for (const Polygon& piece : ConvexPieces(solid.figure.points)) {
        if (IsSliver(piece)) continue;
        std::vector<b2Vec2> corners(piece.size());
        std::ranges::transform(piece, corners.begin(), ToBox2D);
        b2PolygonShape polygon;
        polygon.Set(corners.data(), static_cast<int>(corners.size()));
        AddFixture(body, polygon, solid);
    }
}

// Separate edges, because Box2D's chains stop bodies from one side only.
void AddEdges(b2Body& body, const Solid& solid) {
    for (int i = 0; i < solid.figure.segmentCount(); ++i) {
        const Vec2 from = solid.figure.point(i), to = solid.figure.point(i + 1);
        if (Distance(from, to) <= b2_linearSlop) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(ToBox2D(from), ToBox2D(to));
        AddFixture(body, edge, solid);
    }
}

}  // namespace

void AddFixtures(b2Body& body, const Solid& solid) {
    // A circle no larger than the slop falls through to AddEdges, where its segment without length
    // is skipped, and so it gets no fixture.
    if (solid.figure.radius > b2_linearSlop) {
        AddCircle(body, solid);
    } else if (solid.figure.filled && solid.figure.points.size() >= 3) {
        AddPolygon(body, solid);
    } else {
        AddEdges(body, solid);
    }
}

}  // namespace playhouse
