#pragma once

#include "content/common/popups.h"
#include "shell/bridge/init_script.h"
#include "shell/hub/animation_manager.h"
#include "shell/hub/hub_audio.h"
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

/// A hidden popup that springs open with a swish whenever it is shown. No size, no panel.
Node HubPopUp(const Hub& hub, std::string name, Vec2 size);
/// Makes the button close the popup, and returns it.
Node Closes(Node popup, Node button);

Node Lottery(const Hub& hub);
Node PrizePopUp(const Hub& hub);
/// Its "ButtonQuit" closes it; the caller adds what follows.
Node SettingsPanel(const Hub& hub);
Node QuitDialog(const Hub& hub);

}  // namespace playhouse::hub
