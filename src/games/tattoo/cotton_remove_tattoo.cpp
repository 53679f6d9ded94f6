// How a tool is taken and carried.

#include "games/tattoo/cotton_remove_tattoo.h"

namespace playhouse {
namespace {

constexpr TrayToolReturn kReturn{.pause = 0.2f, .speed = 20};

}  // namespace

Cotton_RemoveTattoo::Cotton_RemoveTattoo(Kind kind) : TrayTool(kReturn), kind_(kind) {
    // The phase of a gesture decides what a listener does: a press takes the tool out, the first
    // drag starts the testing, and letting go sends it back.
    Listens(Gesture::Down, &Cotton_RemoveTattoo::PointerDown);
    Listens(Gesture::Drag, &Cotton_RemoveTattoo::Drag);
    Listens(Gesture::Up, &Cotton_RemoveTattoo::PointerUp);
}

void Cotton_RemoveTattoo::OnCreate() {
    TrayTool::OnCreate();
    // The scale laid out in the scene counts as full size. The jobs multiply this kept copy, so
    // shrinking and growing the foam does not build up an error.
    TattooRemoveFluidScale = fluid().object().scale;
}

bool Cotton_RemoveTattoo::awaited() const {
    return running() && (state_ == State::OnButton || state_ == State::Out) && !tooEarly();
}

void Cotton_RemoveTattoo::PointerDown() {
    if (!bEnableDrag() || state_ == State::Finished) return;
    // Holds only for the cloth, which has nothing to rub in until the bottle has set the phase to
    // Foamed.
    if (tooEarly()) {
        PlayEffect("common/locked");
        return gameplay->PointAt(gameplay->ButtonCream->Child("Icon"), "HandPointer");
    }
    tutorialAnim->Play("default");
    PlayEffect("common/pop");
    // A tool that is already out can be pressed again without being taken out twice.
    if (state_ == State::OnButton) TakeOut();
    if (kind_ == Kind::Cotton && !bCottonEnabled) {
        // Drag and PointerUp both ask for Out, so neither acts on the cotton until
        // AnimCottonBottleEnd restores that state.
        state_ = State::Soaking;
        bEnableDrag() = false;
        anim->Play("CottonBottle");
    }
}

/// The drag begins here, so that a finger that has held the cotton through its soaking need not press again.
void Cotton_RemoveTattoo::Drag() {
    if (state_ != State::Out || !bEnableDrag()) return;
    if (!dragged()) {
        BeginTesting();
        gameplay->PointAt(gameplay->stencil->object(), "Circle");
    }
    bMoveCotton = true;
}

void Cotton_RemoveTattoo::PointerUp() {
    // Cotton that was tapped but not yet dragged stays out, while the other tools go back on any
    // release.
    if (state_ == State::Out && (dragged() || kind_ != Kind::Cotton)) StartRoutine(MoveBack());
}

}  // namespace playhouse
