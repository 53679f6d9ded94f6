#pragma once

#include <box2d/box2d.h>

#include "platform/physics/figure.h"

namespace playhouse {

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

/// A solid collider as its body has it: in world units, about the body's origin.
struct Solid {
    Figure figure;
    float friction = 0;
    float bounce = 0;

    bool Resembles(const Solid& other) const {
        return friction == other.friction && bounce == other.bounce && figure.Resembles(other.figure);
    }
};

/// Gives a body that shape, in as many pieces as Box2D needs. Pieces too thin for it are left out.
void AddFixtures(b2Body& body, const Solid& solid);

}  // namespace playhouse
