/*
 * Counts a start, plays a progress bar on timers and then loads the next scene. OnStart goes
 * through the virtual LoadScene, so a derived scene can replace the whole show and still be
 * counted.
 */
#include "framework/game/splash_scenes.h"

#include "framework/game/rate.h"

namespace playhouse {

void GameSplashScene::OnStart() {
    Rate::appStartedNumber.Add(1);
    StartRoutine(LoadScene());
}

Routine GameSplashScene::LoadScene() {
    const Ref<Image> progressBar = Find<Image>("ProgressBar");
    for (int step = 1; step <= pace_.steps; ++step) {
        // Full at step 20, since 20 * 0.05 is 1; with 100 steps the clamp holds it full for the
        // rest.
        progressBar->fillAmount = Clamp01(step * 0.05f);
        co_await Seconds(pace_.stepSeconds);
    }
    if (pace_.inBackground) {
        Scenes().LoadInBackground(pace_.sceneToLoad);
    } else {
        Scenes().Load(pace_.sceneToLoad);
    }
}

Routine FingerSplashScene::LoadScene() {
    const std::vector<Ref<Object>> loadingObjects = Find("ProgressBar")->children();
    for (const Ref<Object>& bead : loadingObjects) bead->Get<Image>()->SetEnabled(false);
    int myProgress = 0;
    // The calls below light 7, then 4, then 1, so "ProgressBar" needs twelve children; at() throws
    // if there are fewer.
    const auto lightNext = [&] { loadingObjects.at(myProgress++)->Get<Image>()->SetEnabled(true); };

    co_await Seconds(2);
    while (myProgress < 7) {
        lightNext();
        co_await Seconds(0.2f);
    }
    co_await Seconds(1);
    while (myProgress < 11) {
        lightNext();
        co_await Seconds(0.3f);
    }
    const auto progress = Scenes().LoadInBackground("FingerMainScene");
    while (progress->progress <= 0.7f) co_await NextFrame();
    lightNext();
}

}  // namespace playhouse
