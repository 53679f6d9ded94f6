#pragma once

#include <vector>

#include "platform/physics/fixtures.h"

namespace playhouse {

/// Keeps one Box2D body in step with an object that has a rigid body, solid colliders or both.
class SimulatedObject {
public:
    SimulatedObject(b2World& world, Object& object) : world_(world), object_(object) {}
    SimulatedObject(const SimulatedObject&) = delete;
    SimulatedObject& operator=(const SimulatedObject&) = delete;
    ~SimulatedObject();

    bool Is(const Object& object) const { return object_.get() == &object; }
    /// False once it is gone, switched off, scaled to nothing, or has nothing left to simulate.
    bool takesPart() const;

    void BeforeStep();
    void AfterStep();
    /// Puts the object part of the way along its last step, unless the rules have moved or stopped it since.
    void ShowAlongStep(float fraction);

private:
    /// What a body is made from. When any of it changes, the body is made anew.
    struct Recipe {
        bool dynamic = false;
        bool fixedRotation = false;
        float mass = 1;
        std::vector<Solid> solids;

        bool Resembles(const Recipe& other) const;
    };
    /// In the parent.
    struct Place {
        Ref<Object> parent;
        Vec2 position{0};
        float rotation = 0;

        bool operator==(const Place&) const = default;
    };
    /// World units and radians, a second.
    struct Motion {
        Vec2 linear{0};
        float angular = 0;

        bool operator==(const Motion&) const = default;
    };

    Place place() const { return {object_->parent(), object_->anchoredPosition, object_->rotation}; }
    Recipe CurrentRecipe() const;
    void Rebuild(Recipe recipe);
    /// What takes the body to where the object is in one step; nothing when that is too far to travel.
    std::optional<Motion> MotionToObject() const;
    void Drive();

    b2World& world_;
    Ref<Object> object_;
    Ref<RigidBody> rigid_;  ///< Empty for a mere wall.
    b2Body* body_ = nullptr;
    Recipe recipe_;
    /// Lent for one step to a body that its ancestors, or a wall that anything, moved.
    Motion ride_;
    Vec2 reportedVelocity_{0};
    Place stepStart_, stepEnd_, shown_;
};

}  // namespace playhouse
