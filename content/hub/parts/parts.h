#pragma once

#include "shell/bridge/init_script.h"
#include "shell/hub/animation_manager.h"
#include "shell/hub/map_icon_manager.h"
#include "shell/hub/menu_manager.h"

// The pieces that both hubs are made of.
namespace playhouse::hub {

struct Hub {
    Node canvas;
    InitScript& app;
    AnimationManager& buttons;
    MenuManager& menus;
    MapIconManager& offers;
};

/// The camera, the music and sounds, and a canvas with its background.
Hub OpenHub(Node scene, Sprite background);

struct Arrangement {
    Vec2 places[5];  ///< Slushy, tattoo, cotton candy, nails, chips.
    float scale = 1;
    Clip (*idle)(int game);
};

/// "Play/Play1" to "Play/Play5".
void GameButtons(const Hub& hub, const Arrangement& arrangement);

/// All that lies over the game buttons: the title, the corner buttons, the gem counter and the popups.
void Furnish(const Hub& hub);

}  // namespace playhouse::hub
