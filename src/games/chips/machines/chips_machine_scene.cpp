/*
 * Holds the round that the machines share: a press is checked against the task, and the right one
 * runs the derived class's CMachineOn. Derived classes decide when to draw the next task or
 * finish.
 */
#include "games/chips/machines/chips_machine_scene.h"

#include "games/chips/chips_scene.h"

namespace playhouse {

void ChipsMachineScene::ButtonSpiceClicked(int btnNO) {
    // Task 4 accepts button 5. After Finish the task is -1, which no button counted from 1 can
    // match.
    if (btnNO == currentTask + 1 && !bMachineOn) return StartRoutine(Run());
    LogRefusal(btnNO);
    PlaySound(&SoundManager_to::ErrorSound);
    onRefused.Invoke();
}

Routine ChipsMachineScene::Run() {
    StopChipsHint();
    bMachineOn = true;
    PlaySound(&SoundManager_to::PotatoMachineSound);
    co_await CMachineOn();
    bMachineOn = false;
    StopSound(&SoundManager_to::PotatoMachineSound);
}

void ChipsMachineScene::DrawTask() {
    // At the first draw this is kNoTask, so no kind is excluded.
    const int last = currentTask;
    while (currentTask == last) currentTask = Random().Int(0, kTaskKinds - 1);
    ImageCurrentTask->sprite = SpritesTask.at(currentTask);
}

void ChipsMachineScene::HintAtButton(int phase) const {
    ShowChipsHintAt(*Find(fmt::format("MachineButtons/Button0{}", currentTask + 1)), phase);
}

void ChipsMachineScene::Finish() {
    StopChipsHint();
    ImageCurrentTask->SetEnabled(false);
    currentTask = kNoTask;
    Log("KRAJ");
    animButtonNext->SetActive(true);
}

}  // namespace playhouse
