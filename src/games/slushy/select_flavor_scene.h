#pragma once

#include "games/slushy/slushy_flavors_slider.h"
#include "games/slushy/slushy_scene.h"

namespace playhouse {

/// "SelectFlavor": the cup is filled from the flavour containers. An empty container sends the player off to
/// make more slush, and the scene then opens with its refill.
class SelectFlavorScene : public SlushyScene {
public:
    SelectFlavorScene();

    Ref<Animator> animBG;   ///< "SelectFlavorBGZoomIn".
    Ref<Animator> animCup;  ///< "ShowCup", "CupFull".
    Ref<SlushyFlavorsSlider> SlushSlider;
    Ref<ParticleSystem> psLevelCompleted;

    void ButtonHomeYesClicked() override;

protected:
    void OnCreate() override { SlushyData().GetFlavorsContainersList(); }
    void OnStart() override { StartRoutine(Arrive()); }

private:
    Routine Arrive();
    void ShowCup();
    Routine WaitToStartGame();

    // The refill, each step announced by the animation before it.
    Routine WaitToFillSlushContainer();
    void FillSlushContainerFinished();
    void SelectFlavorBGZoomOutFinished();

    // The two ways on.
    Routine LevelCompleted();
    void LoadCutFruitScene();
    Routine LoadMakeIceScene();

    Ref<Animator> activeSlushContainer;
};

}  // namespace playhouse
