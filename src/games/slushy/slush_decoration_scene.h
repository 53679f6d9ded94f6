#pragma once

#include "games/slushy/select_decoration_menu.h"
#include "games/slushy/slushy_scene.h"
#include "games/slushy/straw.h"

namespace playhouse {

/// "SlushDecoration": toppings are tapped onto the slush. The first Next photographs it, closes the cup and
/// brings the straws; the second, with a straw in the cup, serves the drink.
class SlushDecorationScene : public SlushyScene {
public:
    enum Hint { kChooseToppingHint, kPlaceToppingHint, kStrawHint };

    Ref<Image> CupImage;
    /// On screen, and in the copy that is photographed. So are the next two.
    Ref<RawImage> SlushImage, SlushImageCapture;
    Ref<Object> decorationsHolder, decorationsHolderCapture;
    /// What a topping on screen plays as it is placed.
    Clip toppingArrival;

    Ref<SelectDecorationMenu> decorationsMenu;
    Ref<Straw> straw;
    /// "ShowCup2", "CupClose", "CupFinishDecorating". Toppings go on its child "CupCollider2D".
    Ref<Animator> animCup;
    Ref<Animator> animBottomMenu;  ///< "Hide".
    Ref<Animator> animStrawCup;    ///< The panel of straws: "Show", "Hide".
    Ref<ParticleSystem> psLevelCompleted;

    void ButtonDecorateFruit();
    void ButtonDecorateCandy();
    void ButtonNextClicked();

protected:
    void OnStart() override { StartRoutine(Arrive()); }
    void OnFrame() override;

private:
    Routine Arrive();
    void PlaceTopping(Vec2 point);
    Routine ShowStarws();
    void ShowCapturedSlush();
    Routine LevelCompleted();

    int decCounter = 0;
    bool bStraw = false;
};

}  // namespace playhouse
