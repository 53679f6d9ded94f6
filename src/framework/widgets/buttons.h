#pragma once

#include "platform/platform.h"

namespace playhouse {

/// A button that also reports its press and its release, unless a drag is under way.
class KestrovaButton2 : public Button {
public:
    using ButtonDownEvent = Actions;
    using ButtonUpEvent = Actions;

    ButtonDownEvent onDown;
    ButtonUpEvent onUp;

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

/// Reports a press and a release, and has no click.
class KestrovaButton : public Pressable {
public:
    using ButtonOnDownEvent = Actions;
    using ButtonOnUpEvent = Actions;

    ButtonOnDownEvent onDown;
    ButtonOnUpEvent onUp;

    void PressDown();
    void PressUp();
    /// A whole press at once, without a finger.
    void OnSubmit();

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Routine LookPressedForAMoment();
};

/// Tells its object's animator, through "bPointerIn", whether a finger is down on the object's button.
class ButtonControll : public Component {
public:
    ButtonControll();

    /// Whether sliding off the button cancels the click.
    bool changeInteractable = true;

private:
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit();

    Animator& anim() const { return *object().Get<Animator>(); }
    Button& btn() const { return *object().Get<Button>(); }

    bool bPointerUp = true;
};

using ButtonControll_Girl = ButtonControll;

/// Lets fingers through its object's graphic, to whatever lies under it.
class GraphicIgnoreRaycast : public HitFilter {
public:
    bool IsRaycastLocationValid(Vec2) const override { return false; }
};

}  // namespace playhouse
