/*
 * Drives the finger through the three scenes of a refill: making ice, cutting fruit and turning
 * the blender. The steps wait on the game's own state, such as which item may be dragged or
 * whether the knife is armed, before they go on, so they must run in the order of the scenes. The
 * road keeps no progress of its own, only the player and the screenshot switch.
 */
#include "tests/support/slushy_refill.h"

#include "games/common/cutting_board.h"
#include "games/slushy/refill/dish_script.h"
#include "games/slushy/refill/make_ice_scene.h"
#include "games/slushy/refill/mix_slush_scene.h"

namespace playhouse::slushy {
namespace {

constexpr Vec2 kOverTheJar{400, 900};

// The first test guards the second: the pitcher is looked up only while it is the item that may be
// dragged. It must also have finished moving back.
bool MayDragPitcher() {
    return DragItem::OneItemEnabledNo() == DragItem::kPitcher && !Find<DragItem>("Pitcher")->movingBack();
}

}  // namespace

void RefillRoad::Play(int mold) {
    MakeIce(mold);
    CutFruit();
    MixSlush();
}

void RefillRoad::MakeIce(int mold) {
    ChooseMold(mold);
    FillMold();
    FreezeMold();
    Shot("ice_4_freezing", 3.5f);
    Shot("ice_5_done", 4);
}

void RefillRoad::ChooseMold(int mold) {
    player.Until("MakeIce");
    player.UntilTouchable("ButtonScrollNext");
    Shot("ice_1_molds");
    const Spot spot = fmt::format("Slot{}/Mold", mold);
    // The button is held down, and the mold's position is read anew at each check, until the mold
    // has come left of x = 550.
    player.Down("ButtonScrollNext");
    player.Until("the mold is in view", [&] { return spot.pixel().x < 550; });
    player.Up();
    player.Tap(spot);
}

void RefillRoad::FillMold() {
    for (int cell = 1; cell <= 4; ++cell) {
        FillCell(cell);
        if (cell == 2) Shot("ice_2_pouring", 1.3f);
    }
}

void RefillRoad::FillCell(int cell) {
    player.Until("the pitcher is ready", MayDragPitcher);
    // A drag begins some way from the press, so the pitcher lags behind the finger by as much.
    const Vec2 target = Spot(fmt::format("Mold/Cell{}", cell)).pixel();
    player.Drag("Pitcher", target + Vec2{20, -50});
}

void RefillRoad::FreezeMold() {
    player.Until("the freezer is there", [] { return bool(Find<DragItem>("Mold")); });
    Shot("ice_3_freezer");
    player.Drag("Mold", "MoldEndPosition2");
}

int RefillRoad::CutFruit() {
    player.Until("CutFruit");
    const Ref<CuttingBoard> board = Find<CuttingBoard>();
    for (int strokes = 0;; ++strokes) {
        // The board may go while the finger waits, so it is tested before `armed()`. After three
        // strokes, the fourth pass finds it gone or the scene closing and returns 3.
        player.Until("the next stroke", [&] { return !board || board->armed() || IsLeavingScene(); });
        if (!board || IsLeavingScene()) return strokes;
        if (strokes == 0) Shot("fruit_1_whole", 1);
        const Vec2 grip = Spot("Knife").pixel();
        player.Down(grip);
        player.Move(0.8f, grip - Vec2{0, 480});
        player.Up();
        // A board still armed here would let the next wait pass at once and count a stroke that
        // cut nothing.
        if (board->armed()) throw std::runtime_error("The stroke did not cut");
        if (strokes == 1) Shot("fruit_2_sliced");
    }
}

void RefillRoad::MixSlush() {
    player.Until("MixSlush");
    Shot("mix_1_dishes", 2);
    TipDish("IceDish");
    TipDish("FruitDish");
    Shot("mix_2_pouring", 1.1f);
    TurnHandle(4);
    Shot("mix_4_blending");
    TurnHandle(7);
    Shot("mix_5_done");
    player.Until("the slush is mixed", [] { return SlushyData().bFillFlavor; });
}

void RefillRoad::TipDish(const std::string& dish) {
    player.Until("MixSlush");
    player.UntilTouchable(dish);
    player.Until("no dish is pouring", [] { return !DishScript::bAnimationActive(); });
    player.Drag(dish, kOverTheJar);
}

void RefillRoad::TurnHandle(float seconds) {
    constexpr float kStepSeconds = 0.1f, kStepDegrees = -36, kArm = 90;
    const Ref<BlenderHandle> handle = Find<MixSlushScene>()->blenderHandle;
    if (!handle->enabled()) {
        player.Until("the handle can be turned", [&] { return handle->enabled(); });
        Shot("mix_3_handle", 0.5f);
    }
    const Vec2 hub = Spot(handle->object()).pixel();
    player.Down(hub + kArm * Direction(0));
    // Ten steps of 36 degrees make one turn a second: 4 s gives 40 steps and four turns.
    for (int step = 1; step * kStepSeconds <= seconds; ++step) {
        player.Move(kStepSeconds, hub + kArm * Direction(step * kStepDegrees));
    }
    player.Up();
}

void RefillRoad::Shot(const std::string& name, float after) {
    // Without screenshots the wait is dropped too, so no step may rely on `after` for its timing.
    if (!shots) return;
    player.Wait(after);
    player.Shot("slushy/" + name);
}

}  // namespace playhouse::slushy
