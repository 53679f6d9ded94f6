/*
 * Builds the last play scene: sixteen places on the shelves and sixteen bags to drag onto them.
 * The bags wait out of sight at the sides, disabled, and the scene component gets them together
 * with the two mats on which they are to arrive.
 */
#include "content/chips/scenes/props.h"
#include "content/chips/scenes/scenes.h"
#include "games/chips/shelves_scene.h"

namespace playhouse::chips {
namespace {

constexpr int kBags = 16;
constexpr int kDesigns = 8;
constexpr Vec2 kLeftMat{-120, -530};
constexpr Vec2 kRightMat{120, -530};

}  // namespace

void Shelves(const Stage& stage) {
    const Node canvas = stage.canvas;
    ShelvesScene& scene = stage.camera.Add<ShelvesScene>();

    const Node shelves = canvas.Group("Shelves").At(0, 94.5f);
    for (int n = 0; n < kBags; ++n)
        shelves.Group(fmt::format("Place{}", n + 1)).At(GridCell(n, {4, 4, {180, 215}}));
    scene.EndPos = {canvas.Group("LeftMat").At(kLeftMat), canvas.Group("RightMat").At(kRightMat)};

    const Node stock = canvas.Group("Bags");
    for (int n = 0; n < kBags; ++n) {
        const Node bag =
            Grabbable(stock, fmt::format("Bag{}", n + 1), {"chips/bags", n % kDesigns}, {200, 230});
        // Even indices wait on the left and odd ones on the right, in the order of the mats in
        // EndPos. At 560 they lie well outside the drag limit of 350.
        DragItem_to& item = bag.At(n % 2 ? 560 : -560, kLeftMat.y).Scale(0.92f).Add<DragItem_to>();
        item.animationType = DragItem_to::Snap::ChipsShelve;
        // All sixteen places have to exist by now, as each of them is a target for each bag.
        item.TargetPoint = shelves->children();
        item.bounds = DragBounds(480);
        item.onLanded.Add(Sparkling(bag));
        // A bag cannot be picked up until its item is enabled again.
        item.SetEnabled(false);
        scene.ChipsBags.push_back(item);
    }
    canvas.Group("ActiveItemHolder");

    const Node finale = Finale(stage);
    finale["ButtonNext"].OnClick(scene, &ShelvesScene::ButtonNextClicked);
    scene.animButtonNext = finale;
    Hints<Tutorial_to>(canvas, {{.from = kLeftMat}});
}

}  // namespace playhouse::chips
