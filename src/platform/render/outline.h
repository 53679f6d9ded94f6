#pragma once

#include "platform/core/color.h"
#include "platform/render/pixels.h"

namespace playhouse {

/// Lays a smooth, round-cornered band of that width behind whatever is not clear.
void AddOutline(Pixels& picture, float width, Color color);

}  // namespace playhouse
