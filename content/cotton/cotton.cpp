#include "content/cotton/cotton.h"

#include "content/common/titles.h"
#include "content/cotton/scenes/scenes.h"
#include "framework/framework.h"

namespace playhouse {

void AddCottonScenes() {
    Scenes().Add("SplashFlower", cotton::Splash);
    Scenes().Add("TransitionSceneSSS", RelayScene<LevelTransitionFlower>);
    AddStage("MainScene", Game::Cotton, "cotton/title/background", cotton::Home);
}

}  // namespace playhouse
