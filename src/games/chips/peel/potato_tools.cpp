/*
 * Turns the dragging of the hose or the blower into timed hits on the potato. BeginDrag starts a
 * repeating TestTarget, which looks at what lies under TestPoint, and PutDown stops it. Each Hit
 * advances the scene through NextPhase and, once the count is full, starts the scene's routine for
 * the next potato.
 */
#include "games/chips/peel/potato_tools.h"

#include "games/chips/chips_scene.h"
#include "games/chips/garden/potato_plant.h"
#include "games/chips/peel/peel_potato_scene.h"

namespace playhouse {

PotatoTool::PotatoTool(float hitPeriod) : hitPeriod_(hitPeriod) {
    Listens(Gesture::BeginDrag, &PotatoTool::BeginDrag);
    Listens(Gesture::Drag, [](const PointerEvent&) {});
    Listens(Gesture::EndDrag, &PotatoTool::PutDown);
}

void PotatoTool::BeginDrag(const PointerEvent& event) {
    if (bIskoriscen || dragged()) return;
    Grab(event.pressPosition);
    CallEvery("TestTarget", 0, hitPeriod_, [this] { TestTarget(); });
    SetRunning(true);
}

void PotatoTool::PutDown() {
    // A focus change and the scene's Retire also come through here, so a tool that is not held
    // must be left as it is.
    if (!LetGo()) return;
    CancelCall("TestTarget");
    SetRunning(false);
}

void PotatoTool::OnHeld(bool held) {
    if (!held) pps->AimToolHint(object());
    HoldChipsHint(held);
}

void PotatoTool::TestTarget() {
    if (bIskoriscen) return;
    const std::vector<Ref<Collider>> hits = Physics().OverlapPoint(TestPoint->position());
    if (PotatoAmong(hits)) {
        Hit();
    } else if (hits.empty()) {
        Miss();
    }
}

void WaterHose::SetRunning(bool on) {
    animWater->Play(on ? "clean" : "default");
    on ? PlaySound(&SoundManager_to::WaterHoseSound) : StopSound(&SoundManager_to::WaterHoseSound);
    if (!on) SetWashing(false);
}

void WaterHose::SetWashing(bool washing) {
    // Hit asks for splashes at each test that finds the potato; acting only on a change keeps them
    // from being started over.
    if (std::exchange(bWashing, washing) == washing) return;
    for (const Ref<ParticleSystem>& splash : pps->psWaterDrops) washing ? splash->Play() : splash->Stop();
}

void WaterHose::Hit() {
    pps->NextPhase("WashPotato");
    SetWashing(true);
    Log("HIT Potato");
    if (pps->dirtWashPhase < PeelPotatoScene::kHitsPerPotato) return;
    // Set before the routine starts, so that TestTarget makes no more hits while the potatoes
    // change. WashNextPotato clears it unless the hose is retired.
    bIskoriscen = true;
    pps->StartRoutine(pps->WashNextPotato());
}

void AirBlower::SetRunning(bool on) {
    animAir->SetActive(on);
    on ? PlaySound(&SoundManager_to::AirBlowerSound) : StopSound(&SoundManager_to::AirBlowerSound);
}

void AirBlower::Hit() {
    pps->NextPhase("DryPotato");
    if (pps->dryingPhase < PeelPotatoScene::kHitsPerPotato) return;
    bIskoriscen = true;
    pps->StartRoutine(pps->DryNextPotato());
}

}  // namespace playhouse
