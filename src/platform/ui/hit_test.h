#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace playhouse {

/// The objects whose graphics take a hit at a screen point, the topmost first.
std::vector<Ref<Object>> GraphicsHitAt(Vec2 screenPoint);

}  // namespace playhouse
