/*
 * Waits until both dishes have been used, then brings in the blender and hands over to its handle.
 * The dishes and the mixing report by message, and two flags make the order of the dishes
 * irrelevant.
 */
#include "games/slushy/refill/mix_slush_scene.h"

#include "games/slushy/refill/dish_script.h"

namespace playhouse {
namespace {

constexpr float kPauseSeconds = 1;
constexpr float kBaseArrivalSeconds = 2;
constexpr float kCelebrationSeconds = 3;

}  // namespace

MixSlushScene::MixSlushScene() {
    Answers("DishUsed", &MixSlushScene::DishUsed);
    Answers("MixingOver", &MixSlushScene::MixingOver);
}

void MixSlushScene::OnStart() {
    // The last visit may have ended in the middle of a pour.
    DishScript::bAnimationActive() = false;
    imgSlush->color = SlushyData().selectedFlavorColor.WithAlpha(0);
    Curtain().ShowScene();
    ShowSlushyHint(kIceHint);
    ArmBackKey();
    StopSoundOnExit(&SoundManager::Blender);
}

void MixSlushScene::DishUsed(int dishNo) {
    (dishNo == DishScript::kFruitDish ? bFruitsIn : bIceIn) = true;
    // With the fruit first, `bIceIn` is still false and the ice hint shows; the second dish starts
    // the blender instead.
    if (bFruitsIn && bIceIn) return StartRoutine(HideDishesAndShowBlender());
    ShowSlushyHint(bIceIn ? kFruitHint : kIceHint);
}

Routine MixSlushScene::HideDishesAndShowBlender() {
    co_await Seconds(kPauseSeconds);
    animBlender->Play("ShowBlenderBase");
    co_await Seconds(kBaseArrivalSeconds);
    // The handle wakes 1 + 2 = 3 seconds after the second dish, when the base has had time to
    // arrive.
    blenderHandle->SetEnabled(true);
    animTutorialRotate->Play("ShowCircle");
}

void MixSlushScene::MixingOver() {
    animTutorialRotate->object().SetActive(false);
    StartRoutine(LevelCompleted());
}

Routine MixSlushScene::LevelCompleted() {
    // SelectFlavor clears this flag once its refill animation is over.
    SlushyData().bFillFlavor = true;
    Celebrate(*psLevelCompleted);
    return MoveOn("SelectFlavor", kCelebrationSeconds);
}

}  // namespace playhouse
