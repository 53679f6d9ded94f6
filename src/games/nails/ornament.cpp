/*
 * Lets one ornament at a time be picked, dragged, resized and turned, and converts a board's
 * ornaments to and from saved records. The board keeps the selection and moves the selected object
 * between two parents, while each ornament turns pointer input into its own position, size and
 * angle. Dragging relies on the board's mask test, which a subclass supplies.
 */
#include "games/nails/ornament.h"

namespace playhouse {
namespace {

enum OrnamentChild { kFrame, kPicture };

}  // namespace

void OrnamentBoard::Select(Object& ornament) {
    Deselect();
    selected_ = ornament;
    ornament.Get<Ornament>()->hasMoved = false;
    ornament.Child(kFrame).SetActive(true);
    ornament.SetParent(*tempParent);
    OnSelectionChanged();
}

void OrnamentBoard::Deselect() {
    // Emptied first, so OnSelectionChanged() already sees no selection. With nothing selected, the
    // call ends without a notice.
    const Ref<Object> ornament = std::exchange(selected_, {});
    if (!ornament) return;
    ornament->SetParent(*holder);
    ornament->Child(kFrame).SetActive(false);
    OnSelectionChanged();
}

std::optional<Vec2> OrnamentBoard::AproxPosition(Vec2 screenPoint) const {
    const Vec2 middle = WorldToScreen(holder->position());
    const int steps = static_cast<int>(std::ceil(Distance(screenPoint, middle)));
    for (int step = 1; step <= steps; ++step) {
        // Goes one pixel further each time. For a distance of 2.5 there are 3 steps, and the clamp
        // makes the last land on the middle itself.
        const Vec2 posToCheck = screenPoint + ClampLength(middle - screenPoint, step);
        if (IsRaycastInsideMask(posToCheck)) return posToCheck;
    }
    return {};
}

Object& OrnamentBoard::Add(const Sprite& sprite) {
    Object& ornament = Instantiate(ornamentPrefab, *holder);
    ornament.Get<Ornament>()->board = this;
    ornament.Child(kPicture).Get<Image>()->sprite = sprite;
    return ornament;
}

Object& OrnamentBoard::AddNew(const Sprite& sprite) {
    Object& ornament = Add(sprite);
    Select(ornament);
    return ornament;
}

void OrnamentBoard::Restore(const std::vector<OrnamentData>& records) {
    for (const OrnamentData& record : records) record.PlaceAs(Add(record.sprite));
}

std::vector<OrnamentData> OrnamentBoard::Save() {
    // Puts the selected ornament back in the holder, or the loop would miss it.
    Deselect();
    std::vector<OrnamentData> records;
    for (const Ref<Object>& ornament : holder->children()) {
        if (!ornament->activeSelf()) continue;
        records.push_back({ornament->Child(kPicture).Get<Image>()->sprite, ornament->localPosition(),
                           ornament->rotation, ornament->sizeDelta});
    }
    return records;
}

Ornament::Ornament() {
    Listens(Gesture::Down, [this](const PointerEvent&) {
        if (board->selected() != object()) board->Select(object());
    });
    Listens(Gesture::Drag, &Ornament::Reposition);
}

float Ornament::PixelsToFinger() const {
    return Distance(Input().pointerPosition(), WorldToScreen(object().position()));
}

void Ornament::StartEditing() {
    board->AddTransformUndoStep();
    ratio = PixelsToFinger() > 0 ? std::optional(object().sizeDelta.x / PixelsToFinger()) : std::nullopt;
}

void Ornament::Edit() {
    constexpr float kHandleAngle = -45;
    // Width 60 grabbed 40 pixels out gives a ratio of 1.5: at 50.9 pixels the width is 75, and at
    // 100 it stops at 130.
    if (ratio)
        object().sizeDelta = Vec2{std::clamp(std::trunc(PixelsToFinger()) * *ratio, kSmallest, kLargest)};
    // A finger at -45 degrees from the centre means no rotation.
    object().SetWorldRotation(AngleOf(Input().pointerInWorld() - object().position()) - kHandleAngle);
}

void Ornament::Reposition() {
    if (board->selected() != object()) return;
    const Vec2 finger = Input().pointerPosition();
    if (board->IsRaycastInsideMask(finger)) {
        // Only the first move inside the mask asks for an undo step; later drags add none until
        // the ornament is selected again.
        if (!std::exchange(hasMoved, true)) board->AddTransformUndoStep();
        object().SetPosition(ScreenToWorld(finger));
    } else if (const std::optional<Vec2> edge = board->AproxPosition(finger)) {
        object().SetPosition(ScreenToWorld(*edge));
    }
}

void Ornament::Delete() {
    board->AddDeleteStep();
    board->Deselect();
    object().SetActive(false);
}

}  // namespace playhouse
