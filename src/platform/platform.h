#pragma once

// Everything that rules and scenes use of the engine.

#include "platform/anim/animator.h"
#include "platform/app.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/core/chance.h"
#include "platform/core/parse.h"
#include "platform/input/input.h"
#include "platform/layout/node.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/scene/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace playhouse {

/// The one T in play, or nothing: found among the active objects, and remembered for as long as it lives.
template <typename T>
Ref<T> Live() {
    Ref<T>& known = InstanceOf<T>();
    if (!known) known = Find<T>();
    return known;
}

}  // namespace playhouse
