#pragma once

#include "shell/hub/animation_manager.h"

namespace playhouse {

/// Makes a button tagged "Button0" breathe, first in width and then in height, and any button answer the
/// pointer over its collider.
class ButtonEffect : public Component {
public:
    static Ref<ButtonEffect>& Instance() { return InstanceOf<ButtonEffect>(); }

    // Shares of its size, each frame.
    float scaleSpeed = 0.015f;
    float scaleSpeed1 = 0.003f;
    float scaleSpeed2 = 0.0015f;

    // One frame of a quick throb, and of a slow one.
    void SelfScale() { Throb(timer, 0.1f, scaleSpeed); }
    void SlowlySelfScale() { Throb(timer2, 0.6f, scaleSpeed2); }

protected:
    void OnStart() override { Instance() = this; }
    void OnFrame() override;

private:
    void Breathe();
    void Throb(float& clock, float halfPeriod, float speed);
    void AnswerPointer();

    float timer = 0, timer1 = 0, timer2 = 0;
    bool pointedAt_ = false;
};

/// Lets the back key close a popup.
class BackButton : public Component {
public:
    Ref<AnimationManager> manager;

protected:
    void OnFrame() override {
        if (Input().backHeld()) manager->CloseMenu();
    }
};

/// Destroys its object a while after it is shown.
class AutoDestroy : public Component {
public:
    AutoDestroy() { Answers("Hide", &AutoDestroy::Hide); }

    float sec = 1;

    void Hide() { object().SetActive(false); }

protected:
    void OnEnable() override {
        CallAfter("Destroy", sec, [this] { object().Destroy(); });
    }
};

}  // namespace playhouse
