/*
 * Holds the steps with which a chips scene opens and closes, and wraps the tutorial so that the
 * hint calls do nothing when there is no instance.
 */
#include "games/chips/chips_scene.h"

#include "framework/game/ads_managers.h"
#include "framework/tutorial/pointer_tutorial.h"

namespace playhouse {

void BeginChipsScene(Object& nextButton) {
    // Taps are still blocked on return; the calling scene has to unblock them when it is ready.
    BlockTaps();
    nextButton.SetActive(false);
    using M = SoundManager_to;
    for (const auto loop : {&M::WaterHoseSound, &M::AirBlowerSound, &M::FryingSound, &M::FryingSound2,
                            &M::PotatoMachineSound, &M::AddSpiceSound}) {
        StopSoundOnExit(loop);
    }
}

void LeaveChipsScene(const std::string& nextScene) {
    StopChipsHint();
    // Blocked before the curtain is set going, so that a second tap does not ask for the next
    // scene again.
    BlockTaps();
    Curtain().HideSceneAndLoadNext(nextScene);
    PlayClick();
    if (const auto ads = Live<AdsManager_to>()) ads->ShowInterstitial();
}

Routine SecondsAndPause(float seconds) {
    co_await WaitForSecondsWithPause(seconds);
    co_await PauseCheckpoint();
}

void ShowChipsHint(int phase) {
    if (const auto tutorial = Tutorial_to::Instance()) tutorial->ShowTutorial(phase);
}

void ShowChipsHintAt(const Object& start, int phase) {
    // The marker must be in place before the hint that starts from it is shown.
    AimChipsHint(0, start);
    ShowChipsHint(phase);
}

void AimChipsHint(int marker, const Object& start) {
    if (const auto tutorial = Tutorial_to::Instance())
        tutorial->tutStartPos.at(marker)->SetPosition(start.position());
}

void StopChipsHint() {
    if (const auto tutorial = Tutorial_to::Instance()) tutorial->StopTutorial();
}

void HoldChipsHint(bool held) {
    if (const auto tutorial = Tutorial_to::Instance()) tutorial->Withhold(held);
}

}  // namespace playhouse
