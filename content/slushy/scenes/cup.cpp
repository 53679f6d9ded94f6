/*
 * Builds the cup part by part, along with its entrance and hop clips and the rig that photographs
 * a copy of it. CupOnCoaster comes first, and the other parts are added to the node that it
 * returns. The caller's order of calls is the order of stacking, so the back wall goes in first
 * and a part added later covers the earlier ones.
 */
#include "content/slushy/scenes/cup.h"

#include "content/common/motions.h"

namespace playhouse::slushy {
namespace {

// Waiting and arriving both use this place, so the cup does not jump when one clip follows the
// other.
constexpr Vec2 kOffStage{-760, 0};

}  // namespace

Node CupOnCoaster(Node parent, Vec2 place, float scale) {
    const Node stand = parent.Group("CupStand").At(place).Scale(scale);
    stand.Picture("Coaster", "slushy/cup/coaster").At(0, -222);
    // The coaster is a sibling of the cup and not its parent, so a clip that moves the returned
    // node leaves the coaster lying still.
    const Node cup = stand.Group("Cup");
    cup.Picture("Back", "slushy/cup/back");
    return cup;
}

Node StrawInCup(Node cup) {
    return cup.Picture("StrawCup", Sprite("slushy/cup/straws", 0)).At(0, 236);
}

Node SlushWindow(Node cup) {
    return cup.Picture("SlushMask", "slushy/cup/slush_mask").At(0, 104).Masks();
}

Node PouredSlush(Node window) {
    return window.RawPicture("Slush", kCupSize).Anchor(0.5f, 0).Pivot(0.5f, 0).At(0, 0);
}

Node SlushHeap(Node parent, Color color) {
    const Node heap = parent.Picture("Heap", "slushy/cup/slush_cap").Tint(color).Pivot(0.5f, 0).At(0, 48);
    heap.Picture("Frost", "slushy/cup/slush_cap_frost");
    return heap;
}

Node CupFront(Node cup) {
    return cup.Picture("Front", "slushy/cup/front");
}

Node CupLid(Node cup) {
    return cup.Picture("Lid", "slushy/cup/lid").At(0, 297);
}

Clip CupWaiting() {
    return Parked(kOffStage);
}

Clip CupArriving() {
    return Clip(0.9f)
        .Shift({{0, kOffStage}, {0.55f, {0, 0}, Ease::Out}})
        .Turn({{0, 6}, {0.35f, 6}, {0.55f, -5}, {0.72f, 2}, {0.9f, 0}});
}

Clip CupHopping() {
    return Clip(0.9f)
        .Shift({{0, {0, 0}},
                {0.12f, {0, -16}},
                {0.38f, {0, 60}, Ease::Out},
                {0.62f, {0, -14}, Ease::In},
                {0.9f, {0, 0}}})
        .Stretch({{0, {1, 1}},
                  {0.12f, {1.06f, 0.93f}},
                  {0.3f, {0.96f, 1.05f}},
                  {0.55f, {1, 1}},
                  {0.64f, {1.06f, 0.94f}},
                  {0.9f, {1, 1}}});
}

CaptureImage& PhotoStudio(const Stage& stage, Vec2 pictureSize) {
    // The camera and the canvas must share this place, or the camera would look past the copy.
    constexpr Vec2 kFarOff{20, 0};
    CaptureImage& capture = stage.camera.Add<CaptureImage>();
    capture.camera2 = stage.scene.Camera("CaptureCamera").At(kFarOff);
    capture.SC_CupImageRect = stage.scene.Canvas("CaptureCopy").At(kFarOff).Group("Copy").Size(pictureSize);
    return capture;
}

}  // namespace playhouse::slushy
