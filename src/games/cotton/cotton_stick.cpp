/*
 * Gestures only set flags here, and OnFrame turns them into movement and growth. While a drag
 * lasts, the stick follows the pointer, and cotton is added if the finger has moved lately and the
 * gathering point is below the bowl's rim. At full size the drag is ended, further ones are
 * refused and a routine plays the finish.
 */
#include "games/cotton/cotton_stick.h"

#include <glm/common.hpp>

#include "framework/framework.h"
#include "games/common/flights.h"
#include "games/cotton/game_data_flower.h"

namespace playhouse {
namespace {

constexpr float mouseFollowSpeed = 10;
constexpr float addCottonSpeed = 0.075f;
constexpr float kFirstSeenAt = 0.35f;
constexpr float kBowlRim = -1.15f;
constexpr float kStillSeconds = 0.5f;
constexpr float kTutorialAfter = 9;

}  // namespace

CottonStick::CottonStick() {
    Listens(Gesture::BeginDrag, &CottonStick::OnBeginDrag);
    Listens(Gesture::Drag, &CottonStick::OnDrag);
    Listens(Gesture::EndDrag, &CottonStick::OnEndDrag);
    Answers("TutorialCottonStickAnimationFinished", &CottonStick::TutorialCottonStickAnimationFinished);
}

void CottonStick::StartTutorial() {
    bTutorial = bEnableDrag = true;
    animCottonStick->Play("tutorial");
}

void CottonStick::TutorialCottonStickAnimationFinished() {
    bTutorial = false;
    bEnableDrag = true;
    CallAfter("StartTutorial", kTutorialAfter, [this] { StartTutorial(); });
}

void CottonStick::OnBeginDrag() {
    // A running tutorial is broken off even if the drag itself is then refused.
    if (std::exchange(bTutorial, false)) animCottonStick->Play("Default");
    CancelCall("StartTutorial");
    if (!bEnableDrag || bDrag || bFinished) return;
    bDrag = true;
    animCottonStick->SetBool("AddCotton", true);
}

void CottonStick::OnDrag(const PointerEvent& event) {
    if (!bDrag) return;
    bAddCotton |= event.moving();
    timeStop = 0;
}

void CottonStick::OnEndDrag() {
    bDrag = bAddCotton = false;
    animCottonStick->SetBool("AddCotton", false);
}

void CottonStick::OnFrame() {
    if (!bDrag) return;
    FollowPointer();

    // A finger may rest for half a second before gathering stops; a moving drag event starts it
    // again.
    bAddCotton &= timeStop <= kStillSeconds;
    const bool gathering = bAddCotton && AddCottonTarget->position().y < kBowlRim;
    animCottonStick->SetBool("AddCotton", gathering);
    if (gathering) Grow();

    if (CottonData().rainbow()) {
        AddCottonImage->color = {r.Advance(), g.Advance(), b.Advance(), 1};
    }
    timeStop += Time().delta();
}

void CottonStick::FollowPointer() {
    // The limits apply to the gathering point, so the offset is added for the clamp and taken off
    // again to place the stick.
    const Vec2 offset = AddCottonTarget->position() - object().position();
    const Vec2 target = glm::clamp(Input().pointerInWorld() + offset, kSpinningArea.min, kSpinningArea.max);
    Trail(object(), target - offset, mouseFollowSpeed);
}

void CottonStick::Grow() {
    // From 0.3 at 0.075 a second, a whole candy takes about 9.3 seconds of gathering.
    percent = std::min(percent + Time().delta() * addCottonSpeed, 1.f);
    CottonShape->SetEnabled(percent > kFirstSeenAt);
    CottonShape->object().scale = Vec2{percent};
    AddCottonImage->object().SetPosition(AddCottonTarget->position());
    if (percent < 1) return;

    bFinished = true;
    bEnableDrag = false;
    // Clears bDrag, so that from the next frame OnFrame no longer pulls at the stick while the
    // routine moves it.
    OnEndDrag();
    StartRoutine(AddCottonFinished());
}

float CottonStick::progress() const {
    return (percent - kFirstSize) / (1 - kFirstSize);
}

float CottonStick::Channel::Advance() {
    value += dir;
    // All three channels start on multiples of 5, so they turn at 255 and at 5 and never leave the
    // range of a byte.
    if (value >= 251) dir = -5;
    if (value <= 9) dir = 5;
    return value / 255.f;
}

Routine CottonStick::AddCottonFinished() {
    animCottonStick->Play("AddCottonFinished");
    co_await Seconds(0.5f);
    object().SetParent(object().parent()->parent()->Child("DecorationsHolder"));
    object().SetSiblingIndex(0);
    co_await Seconds(0.2f);

    PlaySound(&SoundManagerFlower::CottonDone);
    co_await Over(1 / 3.f,
                  [this](float t) { object().SetPosition(Lerp(object().position(), kRestingPlace, t)); });
    SceneMessage("AddCottonFinished", {}, Receiver::Required);
    co_await Seconds(4.6f);
    animCottonStick->SetEnabled(false);
}

}  // namespace playhouse
