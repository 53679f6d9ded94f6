/*
 * Makes the pictures of the finished candy and of its toys, in two ways. The first class copies
 * the candy to a second canvas and photographs that with its own camera; the second hides parts of
 * the live screen and restores them. Both leave their results in shared storage, from which later
 * scenes can read them.
 */
#include "framework/capture/capture_cotton_stick_img.h"

namespace playhouse {
namespace {

// A type of its own, so that Shared keeps these pictures apart from those of the other class.
struct GirlPictures : CottonPictures {};

std::vector<Ref<Object>> DecorationsIn(const Object& holder) {
    std::vector<Ref<Object>> children = holder.children();
    std::erase_if(children, [](const auto& child) { return !child->name.starts_with("_prefabDecoration"); });
    return children;
}

Snapshot WholeScreen() {
    return {MainCamera()->Capture(), {{0, 0}, kScreenSize}};
}

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) object->SetActive(active);
}

}  // namespace

void CaptureCottonStickImg::Screenshot1() {
    // Screenshot2 relies on the camera and canvas being switched on here, so this one has to run
    // first.
    camera2->object().SetActive(true);
    canvas2->object().SetActive(true);

    const Image& cotton = *RTDecorationHolder->Child("StickHolder/Cotton").Get<Image>();
    Image& copy = *copyOf("Cotton").Get<Image>();
    copy.sprite = cotton.sprite;
    copy.color = cotton.color;
    copy.object().SetPosition(PlaceOfCopy(cotton.object()));

    for (const Ref<Object>& decoration : DecorationsIn(*RTDecorationHolder)) {
        decoration->CopyUnder(copyOf("DecorationsHolder")).SetLocalPosition(decoration->localPosition());
    }
    pictures().cottonStickFinished = camera2->CaptureInk();
}

void CaptureCottonStickImg::Screenshot2() {
    // With the sheen drawn over it.
    copyOf("Cotton").SetActive(false);
    copyOf("DecorationsHolder").SetActive(false);

    const Object& toys = RTDecorationHolder->Child("ToysHolder");
    copyOf("ToysHolder").SetPosition(PlaceOfCopy(toys));
    for (const Ref<Object>& toy : DecorationsIn(toys)) {
        toy->CopyUnder(copyOf("ToysHolder")).SetPosition(PlaceOfCopy(*toy));
    }
    pictures().cottonStickToys = camera2->CaptureInk();
}

Vec2 CaptureCottonStickImg::PlaceOfCopy(const Object& original) const {
    // Keeps the original's offset from its canvas. With canvas1 at x 100, canvas2 at x 2100 and an
    // original at x 150, the copy goes to x 2150.
    return original.position() + canvas2->object().position() - canvas1->object().position();
}

CottonPictures& CaptureCottonStickImg_Girl::pictures() {
    return Shared<GirlPictures>();
}

TextureRef CaptureCottonStickImg_Girl::Screenshot() {
    CaptureCottonStickImg_Girl& self = *Instance();
    self.ShowSurroundings(false);
    pictures().cottonStickFinished = WholeScreen();

    // The children go off before the toys come on, so the toys still show if their holder is one
    // of those children.
    SetAllActive(self.DecorationHolder->children(), false);
    self.ToysHolder->SetActive(true);
    pictures().cottonStickToys = WholeScreen();

    SetAllActive(self.DecorationHolder->children(), true);
    self.ShowSurroundings(true);
    return pictures().cottonStickToys.picture;
}

void CaptureCottonStickImg_Girl::ShowSurroundings(bool shown) {
    Background->SetEnabled(shown);
    SetAllActive(HideOnScreenCapture, shown);
}

}  // namespace playhouse
