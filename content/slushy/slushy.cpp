/*
 * Registers the slushy game's scenes, each under the name by which it is loaded and with the
 * function that builds it, and then adds the game's hooks. A new scene needs its builder declared
 * in scenes.h and a line here.
 */
#include "content/slushy/slushy.h"

#include "content/common/titles.h"
#include "content/slushy/scenes/scenes.h"
#include "framework/framework.h"
#include "games/slushy/slushy_hooks.h"

namespace playhouse {

void AddSlushyScenes() {
    // These two are added directly, without a game or a background, as Splash builds on a bare
    // node and not on a Stage.
    Scenes().Add("Splash", slushy::Splash);
    Scenes().Add("TransitionScene", RelayScene<LevelTransition>);
    AddStage("HomeScene", Game::Slushy, "slushy/title/background", slushy::Home);

    AddStage("CupDecoration", Game::Slushy, "slushy/backgrounds/craft_corner", slushy::CupDecoration);
    AddStage("SelectFlavor", Game::Slushy, "slushy/backgrounds/flavor_bar", slushy::SelectFlavor);
    AddStage("SlushDecoration", Game::Slushy, "slushy/backgrounds/shop", slushy::SlushDecoration);
    AddStage("DrinkSlush", Game::Slushy, "slushy/backgrounds/beach", slushy::DrinkSlush);

    AddStage("MakeIce", Game::Slushy, "slushy/backgrounds/ice_kitchen", slushy::MakeIce);
    AddStage("CutFruit", Game::Slushy, "slushy/backgrounds/fruit_kitchen", slushy::CutFruit);
    AddStage("MixSlush", Game::Slushy, "slushy/backgrounds/mixing_kitchen", slushy::MixSlush);

    AddSlushyHooks();
}

}  // namespace playhouse
