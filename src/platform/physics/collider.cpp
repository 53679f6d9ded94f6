/*
 * Enters components in the physics lists when they are enabled and takes them out when they are
 * disabled, while requests made of a body gather in orders_ for the simulation to read.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics.h"

namespace playhouse {

Collider::Collider(Shape outline) : shape(std::move(outline)) {}

void Collider::OnEnable() {
    Physics().colliders_.emplace_back(this);
}

void Collider::OnDisable() {
    std::erase(Physics().colliders_, Ref(this));
}

void RigidBody::AddForce(Vec2 force) {
    orders_.force += force;
}

void RigidBody::Sleep() {
    velocity = Vec2{0};
    angularVelocity = 0;
    // Replaces all orders, so forces added before this are dropped too.
    orders_ = {.awake = false};
}

void RigidBody::WakeUp() {
    orders_.awake = true;
}

void RigidBody::OnEnable() {
    Physics().bodies_.emplace_back(this);
}

void RigidBody::OnDisable() {
    std::erase(Physics().bodies_, Ref(this));
}

void RayTarget::OnEnable() {
    Physics().rayTargets_.emplace_back(this);
}

void RayTarget::OnDisable() {
    std::erase(Physics().rayTargets_, Ref(this));
}

}  // namespace playhouse
