#include "games/slushy/straw.h"

#include "games/common/flights.h"
#include "games/slushy/slushy_scene.h"

namespace playhouse {
namespace {

constexpr std::string_view kStrawName = "Straw";

// In world units.
constexpr float kHighest = 3.7f;
constexpr float kHoleReach = 0.3f;

constexpr float kTestPeriod = 0.1f;
constexpr float kGlideSeconds = 0.5f;
constexpr float kSplashSeconds = 0.5f;
constexpr float kRestSeconds = 1.1f;
constexpr float kMoveBackSeconds = 0.25f;

Ref<Object> StrawUnderPointer() {
    for (const Ref<Collider>& hit : Physics().OverlapPoint(Input().pointerInWorld())) {
        if (hit->object().name.starts_with(kStrawName)) return hit->object();
    }
    return {};
}

}  // namespace

Straw::Straw() {
    bounds.max.y = kHighest;
}

void Straw::OnFrame() {
    if (!bEnabled || IsPopUpOpen()) return;
    if (phase_ == Phase::Idle && Input().pointerPressed()) {
        if (const Ref<Object> straw = StrawUnderPointer()) PickUp(*straw);
    }
    if (phase_ != Phase::Dragged) return;
    // Not the release itself, which may have come while a popup was open.
    if (Input().pointerHeld()) {
        Draggable::OnFrame();
    } else {
        StartRoutine(MoveBack());
    }
}

void Straw::PickUp(Object& straw) {
    phase_ = Phase::Dragged;
    bStarwInCup = false;
    strawOriginal = straw;

    object().SetPosition(straw.position());
    object().SetWorldRotation(straw.worldRotation());
    object().sizeDelta = straw.size();
    image().sprite = straw.Get<Image>()->sprite;
    image().SetEnabled(true);
    straw.Get<Image>()->SetEnabled(false);
    strawCup->SetEnabled(false);

    // The test point sits on the carrier, so it is placed only after the carrier has its final
    // position and rotation, and then travels along.
    testPoint->SetPosition(straw.Child(0).position());
    Grab(Input().pointerPosition());
    CallEvery("TestTarget", 0, kTestPeriod, [this] { TestTarget(); });
    StopSlushyHint();
    RestartSound(&SoundManager::ButtonClick2);
}

void Straw::TestTarget() {
    // Only the horizontal distance counts, at whatever height the tip is. With the hole at x = 1,
    // a tip at 1.25 goes in and one at 1.4 does not.
    if (std::abs(testPoint->position().x - TargetPoint->position().x) < kHoleReach)
        StartRoutine(SnapToTarget());
}

Routine Straw::SnapToTarget() {
    // Leaving Dragged keeps OnFrame from starting MoveBack, and cancelling the test keeps a second
    // glide from starting.
    phase_ = Phase::GoingIn;
    LetGo();
    CancelCall("TestTarget");
    // The glide moves the straw's origin, not its tip. With the tip at (0.5, -1) from the origin
    // and the target at (2, 0), the origin must end at (1.5, 1).
    const Vec2 tip = strawOriginal->Child(0).position() - strawOriginal->position();
    const Vec2 end = TargetPoint->position() - tip;
    co_await Glide(object(), end, kGlideSeconds);
    PutInCup(end);
    co_await Seconds(kSplashSeconds);

    BottomMenu->SetActive(true);
    ButtonNext->SetActive(true);
    bStarwInCup = true;
    // "Straw3" gives index 2. A name without a number after the prefix makes value() throw.
    SlushyData().strawImgIndex = ParseInt(strawOriginal->name.substr(kStrawName.size())).value() - 1;
    strawOriginal->Get<Image>()->SetEnabled(true);
    co_await Seconds(kRestSeconds);
    phase_ = Phase::Idle;
}

void Straw::PutInCup(Vec2 place) {
    image().SetEnabled(false);
    strawCup->sprite = image().sprite;
    strawCup->SetEnabled(true);
    Object& inCup = strawCup->object();
    inCup.sizeDelta = strawOriginal->size();
    inCup.SetWorldRotation(object().worldRotation());
    inCup.SetPosition(place);
    animSplashCup->Play("splash");
    PlaySound(&SoundManager::Straw);
}

Routine Straw::MoveBack() {
    phase_ = Phase::MovingBack;
    LetGo();
    CancelCall("TestTarget");
    co_await Glide(object(), strawOriginal->position(), kMoveBackSeconds);
    // The panel's straw reappears only when the carrier has arrived on top of it, so the swap is
    // not seen.
    strawOriginal->Get<Image>()->SetEnabled(true);
    image().SetEnabled(false);
    phase_ = Phase::Idle;
}

}  // namespace playhouse
