#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/scene/object.h"

namespace playhouse {

// Shapes are in their object's own units (pixels, under a canvas), and turn and scale with it.
struct CircleShape {
    float radius = 0;
    Vec2 centre{0};
};
/// Without a size, the object's rectangle, whatever that is at the time.
struct BoxShape {
    Vec2 size{0};
    Vec2 centre{0};
};
/// Any simple outline, convex or not.
struct PolygonShape {
    std::vector<Vec2> points;
};
/// A wall that stops bodies from either side, and has no inside for queries to find.
struct EdgeShape {
    std::vector<Vec2> points;
    bool closed = false;
};
using Shape = std::variant<CircleShape, BoxShape, PolygonShape, EdgeShape>;

/// A shape that queries find and, unless it is a trigger, that bodies collide with. It belongs to the rigid
/// body of its own object; without one it goes wherever the object is put, and pushes bodies as it goes.
class Collider : public Component {
public:
    explicit Collider(Shape outline = BoxShape{});

    Shape shape;
    bool trigger = false;
    /// Reports overlaps to the components of its object, through `OnOverlap`.
    bool senses = false;
    float friction = 0.4f;
    float bounce = 0;

protected:
    void OnEnable() final;
    void OnDisable() final;
};

/// Lets physics move an object. Velocities and forces are in world units. Putting the object somewhere else
/// puts the body there, and it rides along when an ancestor moves.
class RigidBody : public Component {
public:
    /// A kinematic body is moved by nothing but its velocity. A body that turns kinematic stops.
    bool kinematic = false;
    Vec2 velocity{0};
    float angularVelocity = 0;  ///< Degrees a second.
    float mass = 1;
    float gravityScale = 1;  ///< Of 9.81 units a second, each second.
    float damping = 0;
    /// For what a finger drags, which would otherwise spin along walls and rattle in their corners.
    bool fixedRotation = false;

    bool moving() const { return velocity != Vec2{0} || angularVelocity != 0; }

    /// Acts during the next physics step.
    void AddForce(Vec2 force);
    /// Stops it dead, until it is woken, struck or given a velocity.
    void Sleep();
    void WakeUp();

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Simulation;
    friend class SimulatedObject;

    /// What was asked of it since the last step.
    struct Orders {
        Vec2 force{0};
        std::optional<bool> awake;
    };

    Orders orders_;
};

/// A rectangle, its object's, that rays from the camera can hit; the hit tells where on its texture.
class RayTarget : public Component {
protected:
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace playhouse
