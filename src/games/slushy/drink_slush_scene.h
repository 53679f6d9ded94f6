#pragma once

#include "games/slushy/slushy_scene.h"

namespace playhouse {

/// "DrinkSlush": the slush sinks while a finger rests on the finished cup. When it is gone, the player may
/// drink it again or make another.
class DrinkSlushScene : public SlushyScene {
public:
    Ref<Image> CupImage;
    /// Under the mask that it shows through, and gone once it has sunk so far that none of it shows.
    Ref<RawImage> SlushImage;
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
    /// Where the slush stands once its highest seen row has sunk below the lowest row of its window that
    /// shows anything.
    float GoneHeight() const;
    void SetDrinking(bool drink);
    void Sip();
    Routine ShowPopUpReply();

    Vec2 rtSlushPos{0};  ///< In the full cup.
    float slushSizeY = 0;
    float slushGoneY = 0;
    bool bEnableDrink = false;
    bool bDrink = false;
};

}  // namespace playhouse
