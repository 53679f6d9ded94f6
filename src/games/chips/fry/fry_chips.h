#pragma once

#include <string>
#include <vector>

#include "framework/framework.h"
#include "framework/menu/settings_menu_to.h"

namespace playhouse {

/// The fryer: plug it in, switch it on, and switch it off while the chips are golden. Then they go onto the
/// plate. Too early or too late, and there is only Replay.
class FryChips : public HeldByPopUps {
public:
    // The fry levels, out of 1, between which the chips are good.
    static constexpr float kFriedAt = 0.3f;
    static constexpr float kBurnedAt = 0.75f;

    FryChips() { Answers("NextPhase", &FryChips::NextPhase); }

    Ref<Object> Cable;                 ///< In the socket at its local origin.
    Ref<Button> ButtonFryer;           ///< Its first child is the on look, and its second the off look.
    Ref<Animator> animTemperatureInd;  ///< "RiseTemperature", scrubbed by the heat.
    Ref<Animator> animProgress;        ///< "FryingProgress", scrubbed by the fry level.
    Ref<Animator> animFryerNet;        ///< "Show" lowers it, "Remove" lifts it, "Hide" takes it away.
    Ref<Animator> animTray;            ///< "ShowTray2" and "EndAnim".
    /// The warm oil, the hot oil, and the sizzling chips. Each plays when it is shown.
    Ref<ParticleSystem> psFrying1, psFrying2, psFrying3;

    /// The three looks of each chip.
    std::vector<Ref<Image>> ImgRawChips, ImgChips, ImgBurnedChips;

    Ref<Animator> animEndMenu;
    Ref<Image> imageEndMessage;
    std::vector<Sprite> endMessagesSprtes;  ///< Burned, not fried, and two for success.
    Ref<ParticleSystem> psLevelCompleted;
    Ref<Object> animButtonNext;  ///< Holds these two.
    Ref<Object> ButtonNext, ButtonReplay;

    /// From the moment the chips are in the hot oil until the frying ends.
    bool bFrying = false;

    void ButtonFryerClicked();
    void ButtonNextClicked();
    void ButtonReplayClicked();

    float fryLevel() const { return normalisedFryingTime; }

protected:
    void OnStart() override { StartRoutine(Begin()); }
    void OnFrame() override;

private:
    // The steps of the scene that wait for the plug and for the plate.
    enum Phase { kPlugged = 1, kPlateFull = 10 };

    Routine Begin();
    void NextPhase(std::string gameStatePhase);
    Routine WaitNextPhase(Phase phase);
    Routine PlugIn();
    /// Stops the fryer's moving parts while the game is paused, or lets them go on.
    void HoldMotion(bool held);
    void SwitchFryer(bool on);
    static void StopSizzling();
    void Heat();
    void Fry();
    Routine InsertInOil();
    Routine ChangeChipSpritesFried();
    Routine ChangeChipSpritesBurned();

    Routine FryingDone();
    Routine Succeed();
    Routine Fail(bool burned);
    Routine ShowMessage(int message);
    Routine Serve();

    bool bFryerOn = false;
    bool bChangeImage = false;  ///< While the chips look fried.
    float normalisedHeatingTime = 0;
    float normalisedFryingTime = 0;
    int chipsColectedCount = 0;
};

}  // namespace playhouse
