#pragma once

#include "platform/app.h"
#include "platform/audio/mixer.h"
#include "platform/core/chance.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/render/typesetter.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/pointer_router.h"

namespace playhouse {

/// The engine's parts. They end in the reverse order, the objects first, so each may use those above it.
struct App::Services {
    Services(const AppSettings& settings, HostActivity& hostActivity);

    HostActivity& host;
    Logbook log;
    Clock clock;
    Chance chance;
    Store store;
    InputState input;
    TextureCache textures;
    Typesetter typesetter;
    Renderer renderer;
    Mixer mixer;
    PhysicsWorld physics;
    PointerRouter pointers;
    SceneList scenes;
    World world;
};

}  // namespace playhouse
