#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/platform.h"

namespace playhouse {

/// The index of the target nearest to a point and nearer than `reach`; of equals, the first. Empty entries
/// are passed over, and so are those that `isFree`, if given, turns down.
std::optional<int> NearestFreeTarget(Vec2 point, std::span<const Ref<Object>> targets, float reach,
                                     const std::function<bool(const Object&)>& isFree = {});

}  // namespace playhouse
