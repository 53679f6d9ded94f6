#pragma once

#include "content/common/buttons.h"
#include "content/common/popups.h"
#include "shell/bridge/hub_return.h"

namespace playhouse {

/// What every scene of a game has before its own things are laid out. Whatever a scene puts on the canvas is
/// drawn over the background and under the menus, the hand, the popups, "BlockAll" (which begins open) and
/// the curtain.
struct Stage {
    Node scene;   ///< The top of the tree, for a second camera or canvas.
    Node camera;  ///< With the game's bridge and tap blocker. The scene's controller goes here.
    Node canvas;  ///< With the game's menu manager (the nail game adds its own).
    Node menus;   ///< "Menus", or in the chips game "Menu_tos".
    Node top;     ///< Its "TopButtonsHolder", in front of the other menus.
    Node popUps;
};

/// Adds a scene of a game:  AddStage("Garden", Game::Chips, "chips/garden/background", Garden).
/// With no background named, the scene draws its own.
void AddStage(std::string name, Game game, std::string background, void (*layOut)(const Stage&));

/// The home button and the popup "PopUpAreYouSure", which is returned. The controller has
/// `ButtonHomeClicked`, `ButtonHomeYesClicked` and `ButtonHomeNoClicked`.
template <typename Controller>
Node HomePrompt(const Stage& stage, Node homeButton, Controller& controller) {
    homeButton.OnClick(controller, &Controller::ButtonHomeClicked);
    const Node popup = Question(stage.popUps, "PopUpAreYouSure", "go_home");
    ContentOf(popup)["ButtonYes"].OnClick(controller, &Controller::ButtonHomeYesClicked);
    ContentOf(popup)["ButtonNo"].OnClick(controller, &Controller::ButtonHomeNoClicked);
    return popup;
}

template <typename Controller>
Node HomePrompt(const Stage& stage, Controller& controller) {
    return HomePrompt(stage, HomeButton(stage.top), controller);
}

}  // namespace playhouse
