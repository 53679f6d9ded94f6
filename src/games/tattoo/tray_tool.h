#pragma once

#include "games/common/draggable.h"

namespace playhouse {

/// How a tool that was let go flies back: after a pause, in seconds, at a speed in world units a second.
struct TrayToolReturn {
    float pause;
    float speed;
};

/// Something that is taken from its button on a tray to the body, where it does its job: an instrument of the
/// check-up, or a tool of the salon. On the button it shows as `icon`, in the hand as `dragItem`. Let go too
/// early, it flies back and may be taken again; once its job is done it stays on its button. Only one at a
/// time may be on the move.
class TrayTool : public Draggable {
public:
    enum class State {
        OnButton,
        Soaking,  ///< Out, but waiting for its animation before it may be dragged.
        Out,
        MovingBack,
        AtWork,  ///< On the body, while its animation runs.
        Finished,
    };

    /// Whether a tool may be taken. It is off while one is soaking, flying back or at work.
    static bool& bEnableDrag();

    Ref<Object> icon;
    Ref<Object> dragItem;
    Ref<Object> doneMark;
    Ref<Animator> anim;
    /// Where it hangs while it is out, over the tray.
    Ref<Object> ActiveItemHolder;
    /// The tray, with the bool "bShow", which leaves while a tool is out.
    Ref<Animator> ButtonsHolderAnim;
    /// The hint, in which "default" shows nothing.
    Ref<Animator> tutorialAnim;

    State state() const { return state_; }

    // What its animations report.
    virtual void AnimCottonBottleEnd() = 0;
    /// The exam's number is the relay's; the salon's tools take no notice of it.
    virtual void AnimExamEnd(int exam) = 0;

protected:
    /// How near its tip must come to where it works, in world units.
    static constexpr float SnapDistance = 0.5f;

    explicit TrayTool(TrayToolReturn flight);

    void OnCreate() override;
    void OnDragLost() override { StartRoutine(MoveBack()); }

    /// From the button to the finger.
    void TakeOut();
    /// The first move of the finger that holds it: it follows from now on, and `TestDistance` runs.
    void BeginTesting();
    /// It no longer follows the finger, nor is tested; and no tool may be taken until it is settled.
    void StopTesting();
    Routine MoveBack();
    void PutOnButton(State settled);
    void MarkDone();

    /// Every 0.1 s from the first move of the finger.
    virtual void TestDistance() = 0;

    State state_ = State::OnButton;
    Vec2 StartPosition{0};

private:
    TrayToolReturn flight_;
    Ref<Object> StartParent;
};

}  // namespace playhouse
