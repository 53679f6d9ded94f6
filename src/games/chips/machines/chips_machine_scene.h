#pragma once

#include <vector>

#include "platform/platform.h"

namespace playhouse {

/// A machine with eight buttons, "MachineButtons/Button01" and on, and a bubble that asks for one of them.
/// The right one runs the machine, whose animation starts the bubble's "message", which sends "ChangeTask".
class ChipsMachineScene : public Component {
public:
    static constexpr int kTaskKinds = 8;
    static constexpr int kNoTask = -1;

    Ref<Animator> animMachine;
    Ref<ParticleSystem> psSpice;  ///< What the machine pours.
    Ref<Animator> animTask;
    Ref<Image> ImageCurrentTask;
    std::vector<Sprite> SpritesTask;
    Ref<Object> animButtonNext;
    Actions onRefused;

    /// Buttons count from 1, and tasks from 0.
    void ButtonSpiceClicked(int btnNO);

    int task() const { return currentTask; }
    bool machineOn() const { return bMachineOn; }

protected:
    /// How often the task changes after the first.
    static constexpr int kChanges = 3;

    virtual Routine CMachineOn() = 0;
    virtual void LogRefusal(int btnNO) const = 0;

    /// Any but the present one.
    void DrawTask();
    void HintAtFirstTask() const { HintAtButton(0); }
    void HintAtLaterTask() const { HintAtButton(1); }
    void Finish();

    int spiceDone = 0;  ///< The changes so far.

private:
    Routine Run();
    void HintAtButton(int phase) const;

    int currentTask = kNoTask;
    bool bMachineOn = false;
};

}  // namespace playhouse
