#pragma once

#include "games/chips/machines/chips_machine_scene.h"

namespace playhouse {

/// The spice machine: four tasks, each of which seasons four chips in ten seconds.
class AddSpicesScene : public ChipsMachineScene {
public:
    AddSpicesScene();

    std::vector<Color> spiceColor;         ///< By task.
    std::vector<Ref<Image>> ImageOnChips;  ///< The spice on each chip.

    void ButtonNextClicked();

private:
    void OnStart() override { StartRoutine(Begin()); }
    Routine CMachineOn() override;
    void LogRefusal(int btnNO) const override;

    Routine Begin();
    Routine CSpiceOnChipsAnimation(int ind);
    void ChangeTask();
};

}  // namespace playhouse
