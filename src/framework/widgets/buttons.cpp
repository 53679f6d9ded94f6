/*
 * Turns pointer gestures into press and release events, and into animator states. The two button
 * classes pass a gesture to their base class before invoking their own event, so handlers run
 * after the base has dealt with it. `ButtonControll` instead listens beside a `Button` and
 * switches its `interactable` flag.
 */
#include "framework/widgets/buttons.h"

namespace playhouse {
namespace {

/// How long a button that was pressed without a finger keeps its pressed look.
constexpr float kColourFadeSeconds = 0.1f;

}  // namespace

void KestrovaButton2::OnPointerDown(const PointerEvent& event) {
    if (event.dragged && event.dragging) return;
    Button::OnPointerDown(event);
    onDown.Invoke();
}

void KestrovaButton2::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (!event.dragged || !event.dragging) onUp.Invoke();
}

void KestrovaButton::PressDown() {
    if (IsInteractable()) onDown.Invoke();
}

void KestrovaButton::PressUp() {
    if (IsInteractable()) onUp.Invoke();
}

void KestrovaButton::OnPointerDown(const PointerEvent& event) {
    Pressable::OnPointerDown(event);
    PressDown();
}

void KestrovaButton::OnPointerUp(const PointerEvent& event) {
    Pressable::OnPointerUp(event);
    PressUp();
}

void KestrovaButton::OnSubmit() {
    PressDown();
    PressUp();
    // Asked afresh, because a handler that has just run may have switched the button off.
    if (IsInteractable()) StartRoutine(LookPressedForAMoment());
}

Routine KestrovaButton::LookPressedForAMoment() {
    ShowPressed(true);
    co_await RealSeconds(kColourFadeSeconds);
    ShowPressed(false);
}

ButtonControll::ButtonControll() {
    Listens(Gesture::Down, &ButtonControll::OnPointerDown);
    Listens(Gesture::Up, &ButtonControll::OnPointerUp);
    Listens(Gesture::Exit, &ButtonControll::OnPointerExit);
}

void ButtonControll::OnPointerDown() {
    // After a press, further presses are ignored until a release. With `changeInteractable` set, a
    // press is accepted on a disabled button too, which undoes what an earlier slide off the
    // button did.
    if (!bPointerUp || !(changeInteractable || btn().interactable)) return;
    btn().interactable = true;
    bPointerUp = false;
    anim().SetBool("bPointerIn", true);
}

void ButtonControll::OnPointerUp() {
    bPointerUp = true;
    anim().SetBool("bPointerIn", false);
}

void ButtonControll::OnPointerExit() {
    anim().SetBool("bPointerIn", false);
    if (!changeInteractable) return;
    btn().interactable = false;
    anim().SetTrigger("Highlighted");
}

}  // namespace playhouse
