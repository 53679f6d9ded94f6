#pragma once

#include <functional>
#include <vector>

#include "platform/scene/object.h"

namespace playhouse {

/// A list of things to do, in the order in which they were added.
class Actions {
public:
    void Add(std::function<void()> action) { actions_.push_back(std::move(action)); }
    void Clear() { actions_.clear(); }
    void Invoke() const;

private:
    std::vector<std::function<void()>> actions_;
};

/// Something that squashes under a finger and springs back, in real time.
class Pressable : public Component {
public:
    Pressable();

    bool interactable = true;
    /// How large it is drawn while held; 1 for no squash.
    float pressedScale = 0.9f;

    /// Running, interactable, and in no group that is not.
    bool IsInteractable() const;

protected:
    virtual void OnPointerDown(const PointerEvent& event);
    virtual void OnPointerUp(const PointerEvent& event);
    void ShowPressed(bool pressed);

    void OnAnimate() override;
    void OnDisable() override;

private:
    bool held_ = false;
    bool looksPressed_ = false;
    bool springing_ = false;
    float springSpeed_ = 0;
};

class Button : public Pressable {
public:
    Button();

    Actions onClick;
};

/// Carries the gesture handlers that a scene binds to an object.
class EventTrigger : public Component {};

}  // namespace playhouse
