#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/physics/collider.h"

namespace playhouse {

class Simulation;

struct RayHit {
    Ref<RayTarget> target;
    Vec2 uv{0};  ///< (0, 0) at the bottom-left corner, (1, 1) at the top-right.
};

/// The bodies and colliders of the running objects. Queries see objects where they are at that moment, and
/// list the lowest depth first, and among equals the one drawn on top. An empty layer means every layer.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    std::vector<Ref<Collider>> OverlapPoint(Vec2 point, std::string_view layer = "") const;
    std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, std::string_view layer = "") const;
    /// The first ray target under a screen point.
    std::optional<RayHit> Raycast(Vec2 screenPoint, std::string_view layer = "") const;

    void Step();
    /// Frames and steps do not keep time, so moving bodies are shown this far (0 to 1) along their last step.
    void Smooth(float fraction);

private:
    friend class Collider;
    friend class RigidBody;
    friend class RayTarget;

    void ReportOverlaps() const;

    // Those that are running, in the order in which they began to.
    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<RigidBody>> bodies_;
    std::vector<Ref<RayTarget>> rayTargets_;
    std::unique_ptr<Simulation> simulation_;
};

PhysicsWorld& Physics();

}  // namespace playhouse
