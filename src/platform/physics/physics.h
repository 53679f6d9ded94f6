#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/physics/collider.h"

namespace playhouse {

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
};

PhysicsWorld& Physics();

}  // namespace playhouse
