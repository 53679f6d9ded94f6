/*
 * Turns the end of the frying into a result. FryingDone lifts the net, judges the fry level and
 * starts either Succeed or Fail, which both show their picture through ShowMessage. Success only
 * opens the chips for dragging, and the buttons come later, out of Serve; failure shows Replay at
 * once.
 */
#include "games/chips/chips_scene.h"
#include "games/chips/fry/fry_chips.h"
#include "games/chips/fry/raw_chips.h"

namespace playhouse {
namespace {

constexpr float kMessageSeconds = 2.5f;
constexpr int kPlateHint = 3;
constexpr int kReplayHint = 4;

// The values index endMessagesSprtes, so the order here must match the list.
enum Message { kBurned, kNotFried, kFirstPraise, kLastPraise };

}  // namespace

Routine FryChips::FryingDone() {
    bFrying = false;
    co_await SecondsAndPause(1);
    animFryerNet->Play("Remove", 0);
    co_await SecondsAndPause(1);
    // The lower bound is inclusive and the upper is not: 0.3 succeeds, 0.75 is already burned, and
    // 0.2 fails as not fried.
    const bool burned = normalisedFryingTime >= kBurnedAt;
    StartRoutine(normalisedFryingTime >= kFriedAt && !burned ? Succeed() : Fail(burned));
}

Routine FryChips::Succeed() {
    PlaySound(&SoundManager_to::ActionCompleted);
    animTray->object().SetActive(true);
    animTray->Play("ShowTray2", 0);
    RawChips::bEnabled() = true;
    ShowChipsHint(kPlateHint);
    co_await ShowMessage(Random().Int(kFirstPraise, kLastPraise));
}

Routine FryChips::Fail(bool burned) {
    PlaySound(&SoundManager_to::ActionFailedSound);
    StopSizzling();  // A fryer that went off by itself is heard until now.
    StopChipsHint();
    Log("{}", burned ? "ZAGORELO" : "NIJE PECENO");
    co_await ShowMessage(burned ? kBurned : kNotFried);
    // Both buttons sit in animButtonNext, which is shown last so that it appears with Replay
    // alone.
    ButtonNext->SetActive(false);
    ButtonReplay->SetActive(true);
    animButtonNext->SetActive(true);
    if (burned) ShowChipsHint(kReplayHint);
}

Routine FryChips::ShowMessage(int message) {
    imageEndMessage->sprite = endMessagesSprtes.at(message);
    animEndMenu->object().SetActive(true);
    animEndMenu->Play("default", 0);
    co_await SecondsAndPause(kMessageSeconds);
    animEndMenu->object().SetActive(false);
}

Routine FryChips::Serve() {
    animTray->Play("EndAnim", 0);
    co_await SecondsAndPause(0.5f);
    animFryerNet->Play("Hide", 0);
    co_await SecondsAndPause(1);
    psLevelCompleted->Play();
    co_await SecondsAndPause(2);
    animButtonNext->SetActive(true);
}

void FryChips::ButtonNextClicked() {
    LeaveChipsScene("AddSpices");
}

void FryChips::ButtonReplayClicked() {
    LeaveChipsScene("FryChips");
}

}  // namespace playhouse
