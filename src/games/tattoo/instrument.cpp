// Taking an instrument and putting it back. What it does on the model is in instrument_exams.cpp.

#include "games/tattoo/instrument.h"

#include "games/common/flights.h"

namespace playhouse {
namespace {

// In world units and seconds.
constexpr Rect kReach{{-2.5f, -5.5f}, {2.5f, 1.6f}};
constexpr float kReturnSpeed = 17;
constexpr float kTestPeriod = 0.1f;

struct InstrumentSwitch {
    bool on = true;
};

}  // namespace

bool& Instrument::bEnableDrag() {
    return Shared<InstrumentSwitch>().on;
}

Instrument::Instrument(Exam exam) : exam_(exam) {
    bounds = kReach;
    Listens(Gesture::Down, &Instrument::PointerDown);
    Listens(Gesture::Drag, &Instrument::Drag);
    Listens(Gesture::Up, &Instrument::PointerUp);
}

void Instrument::OnCreate() {
    // The last visit may have been left in the middle of an exam.
    bEnableDrag() = true;
    dragItem->SetActive(false);
    StartParent = object().parent();
    if (progressBar) progressBar->Hide();
}

void Instrument::OnFrame() {
    if (bTestFP && Input().pointerPressed() && !IsPopUpOpen()) Pump();
    Draggable::OnFrame();
}

void Instrument::PointerDown() {
    if (!bEnableDrag() || phase_ != Phase::OnButton) return;
    if (exam_ == Exam::Injection && !hospital->IsDone(Exam::Cotton)) {
        PointAt(*FingerPressPosition);
        PlayEffect("common/locked");
        return;
    }
    TakeOut();
    if (exam_ == Exam::Cotton && !bCottonEnabled) {
        anim->Play("CottonBottle");
        bEnableDrag() = false;
    }
}

/// Any move takes hold of it, so a finger that stayed down while the pad was soaked need not start again.
void Instrument::Drag() {
    if (!bEnableDrag() || phase_ != Phase::Out) return;
    bMoveCotton = bCottonEnabled;
    if (dragged()) return;
    GrabByCentre();
    CallEvery("TestDistance", 0, kTestPeriod, [this] { TestDistance(); });
    ShowHint("Circle", target(), *TutorialHolderUnder);
}

void Instrument::PointerUp() {
    // A pad that was only tapped stays out, to be soaked and then dragged.
    if (phase_ == Phase::Out && (exam_ != Exam::Cotton || dragged())) StartRoutine(MoveBack());
}

void Instrument::TakeOut() {
    phase_ = Phase::Out;
    StartPosition = object().position();
    icon->SetActive(false);
    dragItem->SetActive(true);
    object().SetParent(*ActiveItemHolder);
    hospital->ShowButtons(false);
    tutorialAnim->Play("default");
    RestartSound(&TattooSoundManager::ButtonClick);
}

Routine Instrument::MoveBack() {
    phase_ = Phase::MovingBack;
    StopTesting();
    hospital->ShowButtons(true);
    co_await Seconds(0.3f);
    co_await Glide(object(), StartPosition, Distance(object().position(), StartPosition) / kReturnSpeed);
    PutBack(Phase::OnButton);
}

void Instrument::PutBack(Phase phase) {
    phase_ = phase;
    dragItem->SetActive(false);
    icon->SetActive(true);
    object().SetParent(*StartParent);
    object().SetLocalPosition({0, 0});
    object().rotation = 0;
    object().scale = Vec2{1};
    bEnableDrag() = true;
}

void Instrument::StopTesting() {
    LetGo();
    bEnableDrag() = false;
    CancelCall("TestDistance");
    tutorialAnim->Play("default");
}

void Instrument::PointAt(const Object& spot) {
    ShowHint("HandPointer", spot, *TutorialHolderOver);
}

void Instrument::ShowHint(std::string_view state, const Object& spot, Object& layer) {
    tutorialAnim->object().SetParent(layer);
    tutorialAnim->object().SetPosition(spot.position());
    tutorialAnim->Play(state);
}

}  // namespace playhouse
