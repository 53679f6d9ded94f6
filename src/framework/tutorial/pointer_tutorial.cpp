/*
 * Plays hand hints as routines and brings them back on a timer. A request goes through `Request`,
 * which ends the running hint and starts a routine that appears, gestures and ends in `Leave`;
 * that starts the timer whose ticks lead back to a request. `current_` remembers the hint through
 * showing, waiting and withholding, while `lastTutorial` is set only when a repeat is due. `phase`
 * holds a marker's index, not a scene's phase.
 */
#include "framework/tutorial/pointer_tutorial.h"

namespace playhouse {
namespace {

constexpr float kBlend = 0.05f;
// One slide takes 1 / 1.3, or about 0.77 seconds.
constexpr float kSlidesPerSecond = 1.3f;
// The counter needs six ticks of 0.5 to reach 3, and the seventh shows the hint, so a count from
// zero takes 3.5 seconds.
constexpr float kRepeatTick = 0.5f;
constexpr float repeatTime = 3;

}  // namespace

const PointerTutorial::Hint* PointerTutorial::RowFor(int scenePhase) const {
    const auto found = std::ranges::find_if(hints_, [&](const Hint& hint) {
        return hint.scene == Scenes().active() && hint.phase == scenePhase;
    });
    return found == hints_.end() ? nullptr : &*found;
}

void PointerTutorial::ShowTutorial(int scenePhase) {
    const Hint* hint = RowFor(scenePhase);
    if (!hint) return;
    if (hint->kind == Kind::TapOnPosition) {
        ShowPointerAndTapOnPosition(hint->marker, hint->delay);
    } else {
        ShowPointerAndMoveToPosition(hint->marker, hint->delay);
    }
    if (!hint->logLine.empty()) Logs().Write(hint->logLine);
}

void PointerTutorial::ShowTutorialAfterHesitation(int scenePhase) {
    const Hint* hint = RowFor(scenePhase);
    if (!hint) return;
    // Stopping comes first, since it clears the kinds and cancels the timer that `AwaitRepeat`
    // then sets up.
    StopTutorial();
    phase = hint->marker;
    lefttTimeToRepeat = 0;
    AwaitRepeat(hint->kind);
}

void PointerTutorial::StopTutorial() {
    CancelCall("RepeatTutorial");
    lastTutorial = current_ = Kind::None;
    StopAllRoutines();
    HidePointer();
    bActive = false;
}

void PointerTutorial::Withhold(bool held) {
    if (std::exchange(held_, held) == held) return;
    // `StopTutorial` forgets the hint, so it is saved here and put back. A stop that comes during
    // the hold clears it again, and then nothing returns on release.
    const Kind hint = current_;
    if (held) {
        StopTutorial();
        current_ = hint;
    } else if (hint != Kind::None) {
        lefttTimeToRepeat = 0;
        AwaitRepeat(hint);
    }
}

void PointerTutorial::SwitchState() {
    bActive ? StopTutorial() : ShowTutorial(phase);
}

void PointerTutorial::ShowPointerAndMoveToPosition(int marker, float delay) {
    Request(marker, Kind::MoveToPosition, CShowPointerAndMoveToPosition(delay));
}

void PointerTutorial::ShowPointerAndTapOnPosition(int marker, float delay) {
    Request(marker, Kind::TapOnPosition, CShowPointerAndTapOnPosition(delay));
}

void PointerTutorial::ShowPointerAndMoveRepeating(int marker, float delay) {
    ShowPointerAndMoveRepeating(marker, tutStartPos.at(marker)->position(), delay);
}

void PointerTutorial::ShowPointerAndMoveRepeating(int marker, Vec2 start, float delay) {
    RepStartPosition = start;
    Request(marker, Kind::MoveRepeating, CShowPointerAndMoveRepeating(start, delay));
}

// The marker is stored before the routine starts, because the routine reads it from `phase`. While
// a hint is withheld, the routine is dropped unstarted, and release brings back the latest kind
// and marker. `bActive` stays as it was, so `Appear` can tell that an interrupted hand must fade
// out first.
void PointerTutorial::Request(int marker, Kind kind, Routine hint) {
    phase = marker;
    StopAllRoutines();
    CancelCall("RepeatTutorial");
    lastTutorial = Kind::None;
    current_ = kind;
    if (!held_) StartRoutine(std::move(hint));
}

void PointerTutorial::RepeatTutorial() {
    if (lefttTimeToRepeat < repeatTime) {
        lefttTimeToRepeat += kRepeatTick;
        return;
    }
    lefttTimeToRepeat = 0;
    // The kind is read before the chosen call runs, since `Request` resets `lastTutorial` and
    // cancels this very timer.
    switch (lastTutorial) {
        case Kind::MoveToPosition: return ShowPointerAndMoveToPosition(phase);
        case Kind::TapOnPosition: return ShowPointerAndTapOnPosition(phase);
        case Kind::MoveRepeating: return ShowPointerAndMoveRepeating(phase, RepStartPosition, 0);
        case Kind::None: return;
    }
}

void PointerTutorial::ShowPointer() {
    animTutorialHolder->CrossFade("ShowTutorial", kBlend);
}

void PointerTutorial::HidePointer() {
    // A hand that has only just begun to fade in is not yet seen, and must not go on to appear.
    const bool seen = animTutorialHolder->object().Get<CanvasGroup>()->alpha > 0.05f;
    if (seen || animTutorialHolder->state() == "ShowTutorial")
        animTutorialHolder->CrossFade("HideTutorial", kBlend);
}

Routine PointerTutorial::CShowPointerAndMoveToPosition(float delay) {
    co_await Appear(delay);
    co_await PressDown();
    co_await Slide(false);
    co_await Seconds(0.3f);
    co_await Leave(Kind::MoveToPosition);
}

Routine PointerTutorial::CShowPointerAndTapOnPosition(float delay) {
    co_await Appear(delay);
    co_await Seconds(0.8f);
    animTutorial->CrossFade("pointerTap", kBlend);
    co_await Seconds(1);
    co_await Leave(Kind::TapOnPosition);
}

Routine PointerTutorial::CShowPointerAndMoveRepeating(Vec2 start, float delay) {
    co_await Appear(delay, start);
    co_await PressDown();
    co_await Slide(false, start);
    // With the slide above, this makes four passes, about 3.1 seconds, and the hand ends at the
    // start marker. Only the first pass uses `start`.
    for (const bool back : {true, false, true}) co_await Slide(back);
    co_await Seconds(0.3f);
    RepStartPosition = start;
    co_await Leave(Kind::MoveRepeating);
}

Routine PointerTutorial::Appear(float delay, std::optional<Vec2> place) {
    if (bActive) {
        HidePointer();
        co_await Seconds(0.1f);
    }
    co_await Seconds(0.1f);
    animTutorial->Play("default");
    co_await Seconds(delay);

    // The marker is looked up after the delay, so the hand appears where the marker is by then. A
    // given place replaces the position only; the scale is still the marker's.
    const Object& marker = *tutStartPos.at(phase);
    animTutorial->object().scale = marker.scale;
    animTutorial->object().SetPosition(place.value_or(marker.position()));
    bActive = true;
    ShowPointer();
}

Routine PointerTutorial::PressDown() {
    co_await Seconds(0.2f);
    animTutorial->CrossFade("pointerDown", kBlend);
    co_await Seconds(1);
}

Routine PointerTutorial::Slide(bool back, std::optional<Vec2> start) {
    // The markers are read at every step, since a scene may move them.
    const auto place = [&](float t) {
        const Vec2 from = start.value_or(tutStartPos.at(phase)->position());
        // On the way back the fraction is turned round: at t = 0.25 the hand is still 0.75 of the
        // way to the end marker.
        animTutorial->object().SetPosition(Lerp(from, tutEndPos.at(phase)->position(), back ? 1 - t : t));
    };
    co_await Over(1 / kSlidesPerSecond, place, NextPhysicsStep());
}

Routine PointerTutorial::Leave(Kind kind) {
    HidePointer();
    // The hand counts as showing until its fade has had time to finish.
    co_await Seconds(0.2f);
    bActive = false;
    AwaitRepeat(kind);
}

void PointerTutorial::AwaitRepeat(Kind kind) {
    lastTutorial = current_ = kind;
    // While withheld, only the kind is noted, and `Withhold(false)` calls this again to start the
    // timer.
    if (!held_) CallEvery("RepeatTutorial", kRepeatTick, kRepeatTick, [this] { RepeatTutorial(); });
}

}  // namespace playhouse
