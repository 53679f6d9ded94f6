// How a tool is taken, carried and put back.

#include "games/tattoo/cotton_remove_tattoo.h"

#include "games/common/flights.h"

namespace playhouse {
namespace {

constexpr Rect kReach{{-2.5f, -5.5f}, {2.5f, 1.6f}};
/// World units a second.
constexpr float kFlightSpeed = 20;

struct Tools {
    bool bEnableDrag = true;
};

}  // namespace

bool& Cotton_RemoveTattoo::bEnableDrag() {
    return Shared<Tools>().bEnableDrag;
}

Cotton_RemoveTattoo::Cotton_RemoveTattoo(Kind kind) : kind_(kind) {
    bounds = kReach;
    Listens(Gesture::Down, &Cotton_RemoveTattoo::PointerDown);
    Listens(Gesture::Drag, &Cotton_RemoveTattoo::Drag);
    Listens(Gesture::Up, &Cotton_RemoveTattoo::PointerUp);
}

void Cotton_RemoveTattoo::OnCreate() {
    dragItem->SetActive(false);
    StartParent = object().parent();
    TattooRemoveFluidScale = fluid().object().scale;
}

bool Cotton_RemoveTattoo::awaited() const {
    return running() && (state_ == State::OnButton || state_ == State::Out) && !tooEarly();
}

void Cotton_RemoveTattoo::PointerDown() {
    if (!bEnableDrag() || state_ == State::Finished) return;
    if (tooEarly()) {
        PlayEffect("common/locked");
        return gameplay->PointAt(gameplay->ButtonCream->Child("Icon"), "HandPointer");
    }
    gameplay->HideHand();
    PlayEffect("common/pop");
    if (state_ == State::OnButton) TakeOut();
    if (kind_ == Kind::Cotton && !bCottonEnabled) {
        state_ = State::Soaking;
        bEnableDrag() = false;
        anim->Play("CottonBottle");
    }
}

/// The drag begins here, so that a finger that has held the cotton through its soaking need not press again.
void Cotton_RemoveTattoo::Drag() {
    if (state_ != State::Out || !bEnableDrag()) return;
    if (!dragged()) {
        GrabByCentre();
        CallEvery("TestDistance", 0, 0.1f, [this] { TestDistance(); });
        gameplay->PointAt(gameplay->stencil->object(), "Circle");
    }
    bMoveCotton = true;
}

void Cotton_RemoveTattoo::PointerUp() {
    if (state_ == State::Out && (dragged() || kind_ != Kind::Cotton)) StartRoutine(MoveBack());
}

void Cotton_RemoveTattoo::TakeOut() {
    state_ = State::Out;
    StartPosition = object().position();
    icon->SetActive(false);
    dragItem->SetActive(true);
    object().SetParent(*ActiveItemHolder);
    gameplay->ButtonsHolderAnim2->SetBool("bShow", false);
}

void Cotton_RemoveTattoo::PutOnButton() {
    state_ = State::OnButton;
    dragItem->SetActive(false);
    icon->SetActive(true);
    object().SetParent(*StartParent);
    object().SetLocalPosition({0, 0});
    bEnableDrag() = true;
}

void Cotton_RemoveTattoo::StopWork() {
    LetGo();
    CancelCall("TestDistance");
    gameplay->HideHand();
    bEnableDrag() = false;
}

Routine Cotton_RemoveTattoo::MoveBack() {
    StopWork();
    state_ = State::FlyingBack;
    gameplay->ButtonsHolderAnim2->SetBool("bShow", true);
    co_await Seconds(0.2f);
    co_await Glide(object(), StartPosition, Distance(object().position(), StartPosition) / kFlightSpeed);
    PutOnButton();
}

}  // namespace playhouse
