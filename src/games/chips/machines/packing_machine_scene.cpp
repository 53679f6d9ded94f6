/*
 * Plays the packing rounds, in which the bags wear the design of the task. CMachineOn only starts
 * the animation and waits; messages start and stop the pouring, and the last full bag starts the
 * bubble's message, which leads to ChangeTask.
 */
#include "games/chips/machines/packing_machine_scene.h"

#include "games/chips/chips_scene.h"

namespace playhouse {
namespace {

constexpr float kRunSeconds = 12;

}  // namespace

PackingMachineScene::PackingMachineScene() {
    Answers("BagInPositionAnimation", &PackingMachineScene::BagInPositionAnimation);
    Answers("BagFullAnimation", &PackingMachineScene::BagFullAnimation);
    Answers("ChangeTask", &PackingMachineScene::ChangeTask);
}

Routine PackingMachineScene::Begin() {
    BeginChipsScene(*animButtonNext);
    DrawDesign();
    co_await Seconds(1);
    Curtain().ShowScene();
    UnblockTaps();
    HintAtFirstTask();
}

void PackingMachineScene::DrawDesign() {
    DrawTask();
    // Task and bags change together here, so SpritesBags needs an entry for every task that can be
    // drawn.
    for (const Ref<Image>& bag : ImageBags) bag->sprite = SpritesBags.at(task());
}

Routine PackingMachineScene::CMachineOn() {
    animMachine->Play("MachineOnBags", 0);
    co_await Seconds(kRunSeconds);
}

void PackingMachineScene::BagFullAnimation(int ind) {
    psSpice->Stop();
    if (ind == std::ssize(ImageBags) - 1) animTask->Play("message", 0);
    PlaySound(&SoundManager_to::ActionCompleted);
}

void PackingMachineScene::ChangeTask() {
    if (spiceDone < kChanges) {
        ++spiceDone;
        DrawDesign();
        Log("ChangeTask");
    }
    // Tested after the increment, unlike in the spice scene: calls one and two go on to another
    // task, and the third finishes.
    spiceDone == kChanges ? Finish() : HintAtLaterTask();
}

void PackingMachineScene::ButtonNextClicked() {
    LeaveChipsScene("ShelvesScene");
}

}  // namespace playhouse
