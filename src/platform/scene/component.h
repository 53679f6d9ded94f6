#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/ref.h"
#include "platform/input/gesture.h"
#include "platform/scene/message.h"
#include "platform/scene/routine.h"

namespace playhouse {

class Object;

/// The calls that each frame makes on components, in their order.
enum class FrameStep : std::uint8_t { PhysicsStep, Frame, Animate, LateFrame };
inline constexpr int kFrameSteps = 4;

/// One ability of a scene object. Its public fields are set by the scene, after the constructor and before
/// `OnCreate`; a constructor only says which messages and gestures the component answers.
///
/// Whatever a callback, routine or handler throws is reported as a fault: that step stops, the game goes on.
class Component : public Referable {
public:
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool running() const { return running_; }

    /// Takes the component off its object at the end of the frame.
    void Remove();

    /// Runs the first step at once. Routines survive the component being disabled, and end when its object
    /// is deactivated; an inactive object starts none. One that stops itself runs on to its next wait.
    void StartRoutine(Routine routine) { StartRoutine("", std::move(routine)); }
    void StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Timed calls count game time, and go on until they are cancelled or the component is destroyed.
    void CallAfter(std::string_view name, float seconds, std::function<void()> call);
    void CallEvery(std::string_view name, float first, float period, std::function<void()> call);
    void CancelCall(std::string_view name);

    /// Makes a method the answer to a named message. It takes nothing or one int, float or string; a
    /// routine is started under the message's name.
    template <typename Self, typename Result, typename... Parameter>
    void Answers(std::string name, Result (Self::*method)(Parameter...));
    void Answers(std::string name, std::function<void(const Argument&)> answer);

    /// Gestures reach a running component only. A method may take the `PointerEvent`, or nothing.
    template <typename Self, typename... Event>
    void Listens(Gesture gesture, void (Self::*method)(Event...));
    void Listens(Gesture gesture, GestureHandler handler);

    bool ListensFor(Gesture gesture) const;
    void Deliver(Gesture gesture, const PointerEvent& event);

    /// Runs a step on this component's behalf, reporting what it throws as a fault. Every component takes
    /// several steps a frame, so the step is not wrapped in a `std::function`.
    template <typename Step>
    void Guarded(Step&& step) const {
        try {
            step();
        } catch (const std::exception& error) {
            ReportFault(error);
        }
    }

    /// The part a component plays in finding what a finger touches. Hit tests ask it of every component
    /// under a finger, which is cheaper than trying a cast to each kind in turn.
    enum class HitPart : std::uint8_t { None, Graphic, Mask, Group, Filter };
    virtual HitPart hitPart() const { return HitPart::None; }

protected:
    /// When the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Before the first frame in which the component runs.
    virtual void OnStart() {}
    // The calls of each frame, `OnPhysicsStep` to `OnLateFrame`, are private, below.
    /// Asks for another `OnAnimate` in this frame, if its turn has passed and others are still having theirs.
    void AnimateAgain();

    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// After the new scene's objects were created and before they start; kept objects hear it too.
    virtual void OnSceneLoaded(const std::string& /*scene*/) {}
    /// In each physics step, once for each collider that overlaps a sensing collider of this object.
    virtual void OnOverlap(Object& /*other*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// Adds a twin of this component to a copy of its object. Only what is seen does, as a rule.
    virtual void CopyTo(Object& /*copy*/) const {}

private:
    friend class Object;
    friend class World;

    // The calls of a frame, in their order, to be overridden like the others. The world makes each only on
    // the components that have it: these empty ones tell it that a component has not, and it is left out of
    // that step from then on. They are private so that no override calls one as its base's.
    virtual void OnPhysicsStep() { LeaveOut(FrameStep::PhysicsStep); }
    virtual void OnFrame() { LeaveOut(FrameStep::Frame); }
    /// For what moves pictures by itself. Unlike the others it does not wait for `OnStart`, so that an
    /// object shown in this frame is never drawn unposed.
    virtual void OnAnimate() { LeaveOut(FrameStep::Animate); }
    virtual void OnLateFrame() { LeaveOut(FrameStep::LateFrame); }

    void LeaveOut(FrameStep step) { leftOut_ |= StepBit(step); }
    bool leftOut(FrameStep step) const { return (leftOut_ & StepBit(step)) != 0; }
    static std::uint8_t StepBit(FrameStep step) { return 1 << static_cast<int>(step); }

    /// Makes whichever calls are owed since the switches of the component or its object last changed.
    void Refresh();
    void End();
    void ReportFault(const std::exception& error) const;
    bool Receive(std::string_view name, const Argument& argument);

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ending_ = false;
    std::uint8_t leftOut_ = 0;  ///< The steps found empty, as bits.
    std::int64_t lastAnimated_ = 0;
    std::vector<std::pair<std::string, std::function<void(const Argument&)>>> answers_;
    std::vector<std::pair<Gesture, GestureHandler>> handlers_;
};

template <typename Self, typename Result, typename... Parameter>
void Component::Answers(std::string name, Result (Self::*method)(Parameter...)) {
    static_assert(sizeof...(Parameter) <= 1, "A message carries one value at most");
    Answers(name, [this, name, method]([[maybe_unused]] const Argument& argument) {
        auto& self = static_cast<Self&>(*this);
        if constexpr (std::is_same_v<Result, Routine>) {
            StartRoutine(name, (self.*method)(std::get<std::decay_t<Parameter>>(argument)...));
        } else {
            (self.*method)(std::get<std::decay_t<Parameter>>(argument)...);
        }
    });
}

template <typename Self, typename... Event>
void Component::Listens(Gesture gesture, void (Self::*method)(Event...)) {
    Listens(gesture, [this, method]([[maybe_unused]] const PointerEvent& event) {
        (static_cast<Self&>(*this).*method)(static_cast<Event>(event)...);
    });
}

}  // namespace playhouse
