#include "framework/capture/capture_image.h"

namespace playhouse {
namespace {

/// To the middle of another parent, at the scale and angle that it had in the last.
void MoveUnder(Object& object, Object& parent) {
    const Pose pose = object.pose();
    object.SetParent(parent);
    object.pose() = pose;
    object.SetLocalPosition({0, 0});
}

}  // namespace

Sprite CaptureImage::ScreenshotCup() {
    const int siblingIndex = StickersHolder->siblingIndex();
    MoveUnder(*StickersHolder, *SC_StickersHolderMask);
    const TextureRef picture = camera2->Capture(Crop());
    MoveUnder(*StickersHolder, *StickersHolderMask);
    StickersHolder->SetSiblingIndex(siblingIndex);
    return picture;
}

Rect CaptureImage::Crop() const {
    const Vec2 size = glm::ceil(SC_CupImageRect->size() * SC_CupImageRect->scale.x);
    const Vec2 corner = glm::floor((kScreenSize - size) / 2.f + Vec2{0, SC_CupImageRect->anchoredPosition.y});
    return {corner, corner + size};
}

}  // namespace playhouse
