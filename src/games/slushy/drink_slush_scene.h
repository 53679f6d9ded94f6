#pragma once

#include "games/slushy/slushy_scene.h"

namespace playhouse {

/// "DrinkSlush": the slush sinks while a finger rests on the finished cup. When it is gone, the player may
/// drink it again or make another.
class DrinkSlushScene : public SlushyScene {
public:
    Ref<Image> CupImage;
    Ref<RawImage> SlushImage;  ///< Under a mask, and gone when it has sunk by its own height.
    Ref<Image> StrawCup;
    std::vector<Sprite> strawSprites;
    Ref<Object> PopUpReply;
    Ref<Button> ButtonVideo, ButtonComment;

    void ButtonReplayClicked();
    void ButtonNextClicked();
    /// Forgets the drink and goes home. No button of the scene does this.
    Routine LevelCompleted();

    bool drinking() const { return bDrink; }

protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Arrive()); }
    void OnFrame() override;

private:
    Routine Arrive();
    void ShowFinishedCup();
    void SetDrinking(bool drink);
    void Sip();
    Routine ShowPopUpReply();

    Vec2 rtSlushPos{0};  ///< In the full cup.
    float slushSizeY = 0;
    bool bEnableDrink = false;
    bool bDrink = false;
};

}  // namespace playhouse
