#pragma once

#include "games/chips/machines/chips_machine_scene.h"

namespace playhouse {

/// The packing machine: three tasks, each of which fills three bags in twelve seconds.
class PackingMachineScene : public ChipsMachineScene {
public:
    PackingMachineScene();

    std::vector<Ref<Image>> ImageBags;
    std::vector<Sprite> SpritesBags;  ///< By task.

    void ButtonNextClicked();

private:
    void OnStart() override { StartRoutine(Begin()); }
    Routine CMachineOn() override;
    void LogRefusal(int /*btnNO*/) const override { Log("POGRESNO"); }

    Routine Begin();
    void DrawDesign();
    void BagInPositionAnimation() { psSpice->Play(); }
    void BagFullAnimation(int ind);
    void ChangeTask();
};

}  // namespace playhouse
