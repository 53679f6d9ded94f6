/*
 * Runs a physics step as a round trip: scene objects are gathered, pushed into Box2D, stepped and
 * read back. The same list then serves Smooth, which shows objects between steps.
 */
#include "platform/physics/simulation.h"

#include <algorithm>

namespace playhouse {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// A kinematic body counts only while it is moving; one other body is enough to run the step.
bool CanMove(const Ref<RigidBody>& body) {
    return !body->kinematic || body->moving();
}

}  // namespace

void Simulation::Step(const std::vector<Ref<RigidBody>>& bodies,
                      const std::vector<Ref<Collider>>& colliders) {
    if (std::ranges::any_of(bodies, CanMove)) {
        for (const Ref<RigidBody>& body : bodies) Include(body->object());
        for (const Ref<Collider>& collider : colliders) {
            if (!collider->trigger) Include(collider->object());
        }
        objects_.remove_if([](const SimulatedObject& each) { return !each.takesPart(); });

        for (SimulatedObject& each : objects_) each.BeforeStep();
        world_.Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
        for (SimulatedObject& each : objects_) each.AfterStep();
    } else {
        // With the list empty, Smooth shows nothing either.
        objects_.clear();
    }
    // Orders last for one step, and lapse even when nothing could move.
    for (const Ref<RigidBody>& body : bodies) body->orders_ = {};
}

void Simulation::Smooth(float fraction) {
    for (SimulatedObject& each : objects_) each.ShowAlongStep(fraction);
}

void Simulation::Include(Object& object) {
    const auto known = [&](const SimulatedObject& each) { return each.Is(object); };
    // An object with a rigid body and two colliders is offered three times but gets one entry.
    if (std::ranges::none_of(objects_, known)) objects_.emplace_back(world_, object);
}

}  // namespace playhouse
