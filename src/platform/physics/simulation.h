#pragma once

#include <list>
#include <vector>

#include "platform/physics/simulated_object.h"

namespace playhouse {

/// The Box2D world. The scene's objects are the truth: each step brings Box2D up to date with them, so the
/// rules may change any field at any time. While no body can move, it is empty and does nothing.
class Simulation {
public:
    void Step(const std::vector<Ref<RigidBody>>& bodies, const std::vector<Ref<Collider>>& colliders);
    void Smooth(float fraction);

private:
    void Include(Object& object);

    b2World world_{{0, -9.81f}};
    std::list<SimulatedObject> objects_;
};

}  // namespace playhouse
