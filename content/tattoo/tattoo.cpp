#include "content/tattoo/tattoo.h"

#include "content/common/titles.h"
#include "content/tattoo/scenes/scenes.h"
#include "framework/framework.h"

namespace playhouse {

void AddTattooScenes() {
    Scenes().Add("TattooSplash", tattoo::Splash);
    Scenes().Add("TransitionScene_girl", RelayScene<LevelTransition_Girl>);
    AddStage("TattooHomeScene", Game::Tattoo, "tattoo/title/background", tattoo::Home);
}

}  // namespace playhouse
