#include "content/slushy/slushy.h"

#include "content/common/titles.h"
#include "content/slushy/scenes/scenes.h"
#include "framework/framework.h"

namespace playhouse {

void AddSlushyScenes() {
    Scenes().Add("Splash", slushy::Splash);
    Scenes().Add("TransitionScene", RelayScene<LevelTransition>);
    AddStage("HomeScene", Game::Slushy, "slushy/title/background", slushy::Home);
    AddStage("MakeIce", Game::Slushy, "slushy/backgrounds/ice_kitchen", slushy::MakeIce);
    AddStage("CutFruit", Game::Slushy, "slushy/backgrounds/fruit_kitchen", slushy::CutFruit);
    AddStage("MixSlush", Game::Slushy, "slushy/backgrounds/mixing_kitchen", slushy::MixSlush);
}

}  // namespace playhouse
