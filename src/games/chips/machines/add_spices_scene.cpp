/*
 * Plays the spice rounds. The base class checks the button and runs CMachineOn; messages then fade
 * the spice in chip by chip, and the last chip starts the bubble's message, which leads to
 * ChangeTask.
 */
#include "games/chips/machines/add_spices_scene.h"

#include "games/chips/chips_scene.h"

namespace playhouse {
namespace {

constexpr float kSprinklingSeconds = 8;
constexpr float kRunOutSeconds = 2;
constexpr float kSecondsPerChip = 1;

}  // namespace

AddSpicesScene::AddSpicesScene() {
    Answers("SpiceOnChipsAnimation", &AddSpicesScene::CSpiceOnChipsAnimation);
    Answers("ChangeTask", &AddSpicesScene::ChangeTask);
}

Routine AddSpicesScene::Begin() {
    BeginChipsScene(*animButtonNext);
    DrawTask();
    Curtain().ShowScene();
    co_await Seconds(kChipsCurtainSeconds);
    UnblockTaps();
    HintAtFirstTask();
}

Routine AddSpicesScene::CMachineOn() {
    psSpice->color = spiceColor.at(task());
    // The spice takes the new colour but starts invisible, as the later fade changes only the
    // alpha.
    for (const Ref<Image>& spice : ImageOnChips) spice->color = psSpice->color.WithAlpha(0);
    animMachine->Play("MachineOn", 0);
    psSpice->Play();
    co_await Seconds(kSprinklingSeconds);
    psSpice->Stop();
    // The machine counts as running for these 2 seconds too, 10 in all, so buttons stay refused.
    co_await Seconds(kRunOutSeconds);
}

void AddSpicesScene::LogRefusal(int btnNO) const {
    Log("POGRESNO: {}  {}  {}", btnNO - 1, task(), machineOn() ? "False" : "True");
}

Routine AddSpicesScene::CSpiceOnChipsAnimation(int ind) {
    if (ind == std::ssize(ImageOnChips) - 1) animTask->Play("message", 0);
    PlaySound(&SoundManager_to::AddSpiceSound);
    co_await Over(kSecondsPerChip, [&](float t) { ImageOnChips.at(ind)->color.a = t; });
    PlaySound(&SoundManager_to::ActionCompleted);
    StopSound(&SoundManager_to::AddSpiceSound);
}

void AddSpicesScene::ChangeTask() {
    // The first three calls draw a new task and the fourth finishes, which makes four tasks.
    if (spiceDone >= kChanges) return Finish();
    ++spiceDone;
    DrawTask();
    Log("ChangeTask");
    HintAtLaterTask();
}

void AddSpicesScene::ButtonNextClicked() {
    LeaveChipsScene("PackingMachine");
}

}  // namespace playhouse
