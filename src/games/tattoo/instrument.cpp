// Taking an instrument. What it does on the model is in instrument_exams.cpp.

#include "games/tattoo/instrument.h"

namespace playhouse {
namespace {

constexpr TrayToolReturn kReturn{.pause = 0.3f, .speed = 17};

}  // namespace

Instrument::Instrument(Exam exam) : TrayTool(kReturn), exam_(exam) {
    Listens(Gesture::Down, &Instrument::PointerDown);
    Listens(Gesture::Drag, &Instrument::Drag);
    Listens(Gesture::Up, &Instrument::PointerUp);
}

void Instrument::OnCreate() {
    TrayTool::OnCreate();
    if (progressBar) progressBar->Hide();
}

void Instrument::OnFrame() {
    if (bTestFP && Input().pointerPressed() && !IsPopUpOpen()) Pump();
    Draggable::OnFrame();
}

void Instrument::PointerDown() {
    if (!bEnableDrag() || state_ != State::OnButton) return;
    if (exam_ == Exam::Injection && !hospital->IsDone(Exam::Cotton)) {
        PointAt(*FingerPressPosition);
        PlayEffect("common/locked");
        return;
    }
    TakeOut();
    tutorialAnim->Play("default");
    RestartSound(&TattooSoundManager::ButtonClick);
    if (exam_ == Exam::Cotton && !bCottonEnabled) {
        anim->Play("CottonBottle");
        bEnableDrag() = false;
    }
}

/// Any move takes hold of it, so a finger that stayed down while the pad was soaked need not start again.
void Instrument::Drag() {
    if (!bEnableDrag() || state_ != State::Out) return;
    bMoveCotton = bCottonEnabled;
    if (dragged()) return;
    BeginTesting();
    ShowHint("Circle", target(), *TutorialHolderUnder);
}

void Instrument::PointerUp() {
    // A pad that was only tapped stays out, to be soaked and then dragged.
    if (state_ == State::Out && (exam_ != Exam::Cotton || dragged())) StartRoutine(MoveBack());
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
