#include "content/nails/nails.h"

#include "content/common/titles.h"
#include "content/nails/scenes/scenes.h"
#include "framework/framework.h"

namespace playhouse {

void AddNailsScenes() {
    Scenes().Add("FingerSplash", nails::Splash);
    AddStage("FingerMainScene", Game::Nails, "nails/title/background", nails::Home);
}

}  // namespace playhouse
