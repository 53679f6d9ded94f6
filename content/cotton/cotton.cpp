/*
 * Registers the cotton candy game's five scenes under their names and sets what a watched video
 * does for its item.
 */
#include "content/cotton/cotton.h"

#include "content/common/titles.h"
#include "content/cotton/scenes/scenes.h"
#include "framework/framework.h"
#include "games/cotton/shop.h"

namespace playhouse {

void AddCottonScenes() {
    Scenes().Add("SplashFlower", cotton::Splash);
    Scenes().Add("TransitionSceneSSS", RelayScene<LevelTransitionFlower>);
    AddStage("MainScene", Game::Cotton, "cotton/title/background", cotton::Home);
    AddStage("Gameplay", Game::Cotton, "cotton/backgrounds/funfair", cotton::Make);
    AddStage("Gameplay2", Game::Cotton, "cotton/backgrounds/funfair", cotton::Eat);

    // The hook ignores the object it is given and passes on the shop's answer; assigning it
    // replaces any earlier effect for this order.
    Shared<GameHooks>().videoEffects[VideoOrder::CottonItem] = [](Object&) { return Shop::VideoWatched(); };
}

}  // namespace playhouse
