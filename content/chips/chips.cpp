#include "content/chips/chips.h"

#include "content/chips/scenes/scenes.h"
#include "content/common/titles.h"
#include "framework/framework.h"

namespace playhouse {

void AddChipsScenes() {
    Scenes().Add("Splash_to", chips::Splash);
    Scenes().Add("TransitionScene_to", RelayScene<LevelTransition_to>);
    AddStage("HomeScene_to", Game::Chips, "chips/title/background", chips::Home);
}

}  // namespace playhouse
