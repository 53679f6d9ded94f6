/*
 * Turns the drag of a crank into mixing time, and mixing time into slush. The drag handlers rotate
 * the crank and feed turning_, and OnFrame mixes only while that clock says the crank is moving.
 * MixingSlush raises and thickens the slush, kicks the pieces at intervals and calls Finish once
 * requiredMixingTime is reached. A finger that rests adds no progress, and progress is kept
 * between drags.
 */
#include "games/slushy/refill/blender_handle.h"

#include "framework/framework.h"
#include "games/slushy/game_data.h"

namespace playhouse {
namespace {

constexpr float addForceStep = 0.5f;
constexpr int kKicksAtOnce = 3;
constexpr int kKickTries = 100;
constexpr int kKickSideways = 500;
constexpr float kKickUpwards = 300;
constexpr float kThinnestSlush = 0.5f;

bool IsOnTheBlades(Vec2 place) {
    return place.y < -0.85f && std::abs(place.x) < 0.6f;
}

}  // namespace

BlenderHandle::BlenderHandle() {
    Listens(Gesture::BeginDrag, &BlenderHandle::BeginDrag);
    Listens(Gesture::Drag, &BlenderHandle::Drag);
    Listens(Gesture::EndDrag, &BlenderHandle::EndDrag);
}

void BlenderHandle::OnStart() {
    // The full size must be noted before the height is set to 0, since MixingSlush scales from it.
    slushRect = imgSlush->object().sizeDelta;
    imgSlush->object().sizeDelta.y = 0;
    for (const Ref<Object>& piece : ContentHoder->children()) piece->Get<RigidBody>()->kinematic = false;
}

void BlenderHandle::OnFrame() {
    const bool turning = bDrag && turning_.moving();
    animMotor->Play(turning ? "Running" : "Still");
    turning ? PlaySound(&SoundManager::Blender) : StopSound(&SoundManager::Blender);
    if (turning) MixingSlush(turning_.thisFrame());
}

void BlenderHandle::OnDisable() {
    StopSound(&SoundManager::Blender);
}

void BlenderHandle::OnFocus(bool focused) {
    if (!focused) EndDrag();
}

void BlenderHandle::BeginDrag(const PointerEvent& event) {
    bDrag = true;
    // Keeps the crank from jumping to the finger: with the crank at 30 degrees and the finger at
    // 50 the difference is -20, so a finger at 60 turns it to 40.
    diffAngle = object().rotation - AngleTo(event);
}

void BlenderHandle::Drag(const PointerEvent& event) {
    if (!bDrag) return;
    turning_.Moved();
    object().rotation = AngleTo(event) + diffAngle;
}

void BlenderHandle::EndDrag() {
    bDrag = false;
    turning_.Stopped();
}

float BlenderHandle::AngleTo(const PointerEvent& event) const {
    const Vec2 arm = ScreenToWorld(event.position) - object().position();
    return AngleOf({-arm.y, arm.x});
}

void BlenderHandle::MixingSlush(float seconds) {
    mixingTime += seconds;
    const float progress = mixingTime / requiredMixingTime;
    imgSlush->object().sizeDelta.y = progress * slushRect.y;
    imgSlush->color = SlushyData().selectedFlavorColor.WithAlpha(Lerp(kThinnestSlush, 1.f, progress));

    // At most one round of kicks for each call, however long the frame; a backlog is worked off in
    // the calls that follow.
    if (mixingTime > addForceTime + addForceStep) {
        addForceTime += addForceStep;
        AddForce();
    }
    // As soon as the jar looks full: the finger may stop right there.
    if (mixingTime >= requiredMixingTime) Finish();
}

void BlenderHandle::AddForce() {
    const std::vector<Ref<Object>> pieces = ContentHoder->children();
    if (pieces.empty()) return;
    // The limit on tries ends the loop when no piece is near the blades. One piece may be picked
    // more than once.
    for (int tries = 0, kicks = 0; tries < kKickTries && kicks < kKicksAtOnce; ++tries) {
        const Object& piece = *Random().Pick(pieces);
        if (!IsOnTheBlades(piece.position())) continue;
        piece.Get<RigidBody>()->AddForce({Random().Int(-kKickSideways, kKickSideways - 1), kKickUpwards});
        ++kicks;
    }
}

void BlenderHandle::Finish() {
    for (const Ref<Object>& piece : ContentHoder->children()) piece->SetActive(false);
    // OnFrame has already set "Running" in this same frame.
    animMotor->Play("Still");
    SetEnabled(false);
    SceneMessage("MixingOver", {}, Receiver::Required);
}

}  // namespace playhouse
