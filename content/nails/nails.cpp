/*
 * Registers the nail game's scenes, the splash as a plain scene and the others as stages with a
 * background, and sets what a watched video does.
 */
#include "content/nails/nails.h"

#include "content/common/titles.h"
#include "content/nails/scenes/scenes.h"
#include "framework/framework.h"
#include "games/nails/video_unlocks.h"

namespace playhouse {

void AddNailsScenes() {
    Scenes().Add("FingerSplash", nails::Splash);
    AddStage("FingerMainScene", Game::Nails, "nails/title/background", nails::Home);
    AddStage("GameplayHand", Game::Nails, "nails/backgrounds/hand", nails::WholeHand);
    AddStage("GameplayFinger", Game::Nails, "nails/backgrounds/finger", nails::OneFinger);
    AddStage("GameplayFinal", Game::Nails, "nails/backgrounds/final_rainbow", nails::Finale);

    // Assigned by key, so registering again replaces the effect. It captures nothing and ignores
    // the object it is given, so it depends on no scene.
    Shared<GameHooks>().videoEffects[VideoOrder::NailItem] = [](Object&) {
        return FigerAdsManager::VideoWatched();
    };
}

}  // namespace playhouse
