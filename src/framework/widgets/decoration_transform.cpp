/*
 * A press goes from OnFrame to PressAt, which leaves it to the gizmo's own buttons, selects the
 * decoration under it, or hides the gizmo. ActiveDecoration is the state the methods share:
 * Activate sets it after letting go of the previous one, and the drag handler writes size and
 * rotation to both frame and decoration. Showing and hiding run as routines that fade the canvas
 * group, and starting one stops the other.
 */
#include "framework/widgets/decoration_transform.h"

#include <algorithm>

#include "framework/menu/game_menu_manager.h"
#include "framework/sound/sound_managers.h"

namespace playhouse {
namespace {

constexpr float kFadeInRate = 4;
constexpr float kFadeOutRate = 3;
// In front of the decorations at rest, which ReleaseDecoration puts back at depth 0; with
// posOffset the gizmo then lies at -6.
constexpr float kActiveDepth = -1;
/// The direction from the handle to the centre of an upright frame.
constexpr float kHandleBearing = 135;
// About the square root of 2, the ratio of a square's diagonal to its side.
constexpr float kDiagonal = 1.41f;

}  // namespace

void GameDecorationTransform::OnCreate() {
    group().alpha = 0;
    group().interactable = group().blocksHits = false;
    startSizeDelta = BoxImage->object().sizeDelta;
}

void GameDecorationTransform::OnStart() {
    bDecorationTransformButtonDown = false;
    const Object& frame = BoxImage->object();
    // Measured along x, so the frame must still be upright and the handle to the right of its
    // centre. With a frame 200 wide and the handle 1 unit to the right, this gives 141; the handle
    // is then 1.41 units from the centre, and 141 * 1.41 returns about 200.
    WorldToCanvasPercent = frame.size().x / 2 * kDiagonal / (ButtonScale->position().x - frame.position().x);
}

void GameDecorationTransform::OnFrame() {
    if (!bMoveDecoratins || !Input().pointerPressed()) return;
    if (IsPopUpOpen()) return HideDecorationTransformTool();
    PressAt(Input().pointerInWorld());
}

void GameDecorationTransform::PressAt(Vec2 point) {
    // The buttons of a hidden gizmo must not shield the decorations under them.
    bDecorationTransformButtonDown =
        group().blocksHits && !Physics().OverlapCircle(point, Decoration::kReach, kLayer).empty();
    // The selection stays as it is, and the handlers of the gizmo's buttons answer the press.
    if (bDecorationTransformButtonDown) return;

    const auto touched = Physics().OverlapCircle(point, Decoration::kReach, Decoration::kLayer);
    if (touched.empty()) return HideDecorationTransformTool();

    const auto isActive = [&](const Ref<Collider>& hit) { return &hit->object() == ActiveDecoration.get(); };
    // Where decorations overlap, the active one keeps the selection if it is among those touched;
    // otherwise the first hit takes it.
    if (std::ranges::none_of(touched, isActive)) {
        Object& decoration = touched.front()->object();
        Activate(decoration);
        Raise(decoration);
        // The frame takes up the decoration's own size and angle: one of 150 gets a frame of 170.
        SetFrame(decoration.sizeDelta + offsetSizeDelta, decoration.worldRotation());
    }
    ActiveDecoration->Get<Decoration>()->decorationTransform = this;
    ShowDecorationTransformTool();
}

void GameDecorationTransform::TakeNewDecoration(Object& decoration) {
    Activate(decoration);
    decoration.Get<Decoration>()->Resize(startSizeDelta - offsetSizeDelta);
    ResetDecorationTransform();
    ShowDecorationTransformTool();
}

void GameDecorationTransform::Activate(Object& decoration) {
    // Must come before the assignment, since it clears ActiveDecoration and would otherwise let go
    // of the new one.
    ReleaseDecoration();
    ActiveDecoration = decoration;
    decoration.depth = kActiveDepth;
    decoration.Get<Decoration>()->decorationTransform = this;
}

void GameDecorationTransform::ReleaseDecoration() {
    if (!ActiveDecoration) return;
    Decoration& decoration = *ActiveDecoration->Get<Decoration>();
    decoration.DeactivateDecoration();
    decoration.decorationTransform = nullptr;
    ActiveDecoration->depth = 0;
    ActiveDecoration = nullptr;
}

void GameDecorationTransform::ResetDecorationTransform() {
    SetFrame(startSizeDelta, 0);
}

// Changes the frame alone; callers resize and turn the decoration themselves.
void GameDecorationTransform::SetFrame(Vec2 size, float degrees) {
    BoxImage->object().sizeDelta = size;
    BoxImage->object().SetWorldRotation(degrees);
    // The check button turns with the frame.
    ButtonDelete->SetWorldRotation(0);
}

void GameDecorationTransform::ShowDecorationTransformTool() {
    // Needs an active decoration, whose position and depth it reads.
    object().SetPosition(ActiveDecoration->position());
    object().depth = ActiveDecoration->depth + posOffset;
    StopAllRoutines();
    StartRoutine(_ShowDecorationTransformTool());
}

void GameDecorationTransform::HideDecorationTransformTool() {
    // ActiveDecoration stays set, so touching it again brings the gizmo back without another
    // Activate or Raise.
    StopAllRoutines();
    StartRoutine(_HideDecorationTransformTool());
}

Routine GameDecorationTransform::_ShowDecorationTransformTool() {
    // Hits are blocked at once but interactable waits for full alpha, a quarter of a second later,
    // so drags of the handle are ignored during the fade.
    group().blocksHits = true;
    co_await EndOfFrame();
    while (group().alpha < 1) {
        group().alpha += kFadeInRate * Time().delta();
        co_await EndOfFrame();
    }
    group().alpha = 1;
    group().interactable = true;
}

Routine GameDecorationTransform::_HideDecorationTransformTool() {
    // Cleared before the fade, so that PressAt already lets presses through to the decorations
    // beneath.
    group().interactable = group().blocksHits = false;
    co_await EndOfFrame();
    while (group().alpha > 0) {
        group().alpha -= kFadeOutRate * Time().delta();
        co_await EndOfFrame();
    }
    group().alpha = 0;
}

void GameDecorationTransform::ButtonScale_PointerDown() {
    PlayClick();
}

void GameDecorationTransform::ButtonScale_PointerDrag(const PointerEvent& event) {
    if (!group().interactable || !event.moving() || !ActiveDecoration) return;
    const Vec2 toCentre = object().position() - ScreenToWorld(event.position);
    const Vec2 size{std::clamp(WorldToCanvasPercent * Length(toCentre), smallest_, largest_)};
    // An upright frame gives 135 - 135 = 0; a pointer level with the centre and to its right gives
    // 180 - 135 = 45 degrees.
    const float degrees = AngleOf(toCentre) - kHandleBearing;
    SetFrame(size, degrees);
    ActiveDecoration->Get<Decoration>()->Resize(size - offsetSizeDelta);
    ActiveDecoration->SetWorldRotation(degrees);
}

void GameDecorationTransform::ButtonDeleteClicked() {
    AboutToDelete();
    PlayClick();
    HideDecorationTransformTool();
    if (!ActiveDecoration) return;
    // Called while the decoration still exists, because an override may need its components.
    BeforeDeleting(*ActiveDecoration);
    ActiveDecoration->Destroy();
    ReleaseDecoration();
}

void DecorationTransformFlower::ShowDecorationTransformTool() {
    GameDecorationTransform::ShowDecorationTransformTool();
    object().BringToFront();
}

void DecorationTransformFlower::Raise(Object& decoration) {
    const int siblings = decoration.parent()->childCount();
    if (decoration.Get<DecorationFlower>()->isToy()) {
        decoration.BringToFront();
    } else if (siblings >= kChildrenInFront) {
        decoration.SetSiblingIndex(siblings - kChildrenInFront);
    }
}

}  // namespace playhouse
