// What an instrument does once it has reached the model.

#include "games/tattoo/instrument.h"

namespace playhouse {
namespace {

using Sounds = TattooSoundManager;

constexpr float kSnapSeconds = 0.5f;
constexpr float kTurnOnWoman = 15;
constexpr float kRubOnMan = 0.03f;
// A woman's pad needs about 20 counted tests and a man's 34, since each adds less there.
constexpr float kRubOnWoman = 0.05f;
constexpr int kPumps = 3;

}  // namespace

void Instrument::TestDistance() {
    if (Distance(TestPoint->position(), target().position()) >= SnapDistance) return;
    // The pad stays under the finger and is rubbed test by test. The other instruments leave the
    // finger here and move the rest of the way by themselves.
    exam_ == Exam::Cotton ? Rub() : StartRoutine(SnapToParent());
}

// Gives back the dragging that PointerDown switched off. Drag copies bCottonEnabled into the
// movement flag, so no rubbing counts before this point.
void Instrument::AnimCottonBottleEnd() {
    bEnableDrag() = true;
    bCottonEnabled = true;
    icon->Child(0).SetActive(true);
    progressBar->Begin();
}

void Instrument::Rub() {
    // The test after the one that filled the bar ends the job, and needs no movement.
    if (progressBar->full()) {
        state_ = State::AtWork;
        StopTesting();
        anim->Play("CottonEnd");
        progressBar->Hide();
    } else if (std::exchange(bMoveCotton, false)) {
        progressBar->SetProgress(progressBar->value() + (TattooData().isMan() ? kRubOnMan : kRubOnWoman));
        PlaySound(&Sounds::Cotton);
    }
}

Routine Instrument::SnapToParent() {
    // With the state no longer Out, letting go cannot start MoveBack while the instrument is being
    // placed.
    state_ = State::AtWork;
    StopTesting();
    const bool man = TattooData().isMan();
    if (!man) object().rotation += kTurnOnWoman;
    if (exam_ == Exam::Temperature) {
        anim->Play("ThermometerActive");
        // HospitalScene::ExamOver shuts the mouth again when the exam is reported.
        hospital->OpenMouth(true);
    }
    co_await Over(
        kSnapSeconds,
        [&](float t) {
            if (man) object().scale = Vec2{Lerp(1.f, snapScale, t)};
            // The gap is measured from the tip and afresh at each step, after the scaling, so
            // growth that shifts the tip is made up for. A step covers the share t of what is
            // left: with a gap of 10 and t at 0.5 it moves 5, and at 1 it closes the gap entirely.
            object().SetPosition(object().position() + t * (target().position() - TestPoint->position()));
        },
        NextPhysicsStep());
    co_await Examine();
}

Routine Instrument::Examine() {
    switch (exam_) {
        case Exam::BloodPressure:
            co_await Seconds(0.5f);
            // From here OnFrame turns presses into calls of Pump. This exam goes on at the
            // player's pace, while the others run by themselves once started.
            bTestFP = true;
            PointAt(*FingerPressPosition);
            break;
        case Exam::Heart:
            anim->Play("StethoscopeAnim");
            CardiographAnim->object().SetActive(true);
            CardiographAnim->Play("cardiograph");
            co_await Seconds(0.8f);
            RestartSound(&Sounds::Temperature);
            break;
        case Exam::Temperature:
            co_await Seconds(1.5f);
            RestartSound(&Sounds::Temperature);
            break;
        case Exam::Injection:
            hospital->OpenMouth(true);
            anim->Play("Injection2");
            co_await Seconds(1.3f);
            RestartSound(&Sounds::Needle);
            break;
        case Exam::Cotton: break;
    }
}

// Taking the flag down first means that one press counts once, and that further presses are
// ignored until the routine raises it a second later. Presses 1 and 2 play the active animation
// and arm the next; press 3 plays the ending and arms nothing.
void Instrument::Pump() {
    bTestFP = false;
    const bool last = ++FingerPressCount == kPumps;
    anim->Play(last ? "BloodPressureEnd" : "BloodPressureActive", 0);
    if (!last) StartRoutine(EnableTestBloodPressureFP());
    RestartSound(&Sounds::BloodPressure);
    tutorialAnim->Play("default");
}

Routine Instrument::EnableTestBloodPressureFP() {
    co_await Seconds(1);
    bTestFP = true;
}

void Instrument::AnimExamEnd(int exam) {
    MarkDone();
    // A press after the exam must not pump again.
    bTestFP = false;
    hospital->ShowButtons(true);
    hospital->ExamOver(static_cast<Exam>(exam));
}

}  // namespace playhouse
