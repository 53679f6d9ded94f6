/*
 * Holds what the refill stations share: the flavour index, the way to the next scene, and a home
 * question that stops game time and starts it again a second after the answer.
 */
#include "games/slushy/refill/refill_scene.h"

namespace playhouse {
namespace {

constexpr float kResumeSeconds = 1;

}  // namespace

int RefillFlavor() {
    return std::clamp(SlushyData().selectedFlavor, 1, GameData::kFlavorCount) - 1;
}

Routine RefillScene::MoveOn(std::string nextScene, float lingerSeconds) {
    Curtain().BeginFarewell();
    co_await Seconds(lingerSeconds);
    Curtain().HideSceneAndLoadNext(nextScene);
}

void PausingRefillScene::ButtonHomeClicked() {
    // The curtain runs on game time, and would never finish closing.
    if (IsLeavingScene()) return;
    RefillScene::ButtonHomeClicked();
    // A resume still waiting from the last answer would start time under the new question.
    StopRoutine("SetTimeScale");
    Time().scale = 0;
}

void PausingRefillScene::ButtonHomeYesClicked() {
    Resume();
    RefillScene::ButtonHomeYesClicked();
}

void PausingRefillScene::ButtonHomeNoClicked() {
    Resume();
    RefillScene::ButtonHomeNoClicked();
}

void PausingRefillScene::Resume() {
    StartRoutine("SetTimeScale", SetTimeScale(1, kResumeSeconds));
}

Routine PausingRefillScene::SetTimeScale(float scale, float wait) {
    // Game time stands still here, so a wait on it would never end.
    co_await RealSeconds(wait);
    Time().scale = scale;
}

}  // namespace playhouse
