/*
 * A linear search in which the reach itself shrinks to the best distance found so far.
 */
#include "games/common/targets.h"

namespace playhouse {

std::optional<int> NearestFreeTarget(Vec2 point, std::span<const Ref<Object>> targets, float reach,
                                     const std::function<bool(const Object&)>& isFree) {
    std::optional<int> nearest;
    for (int i = 0; i < std::ssize(targets); ++i) {
        if (!targets[i] || (isFree && !isFree(*targets[i]))) continue;
        const float distance = Distance(point, targets[i]->position());
        // Strict, so a target exactly at the reach is refused and the first of equals stays.
        if (distance < reach) {
            reach = distance;
            nearest = i;
        }
    }
    return nearest;
}

}  // namespace playhouse
