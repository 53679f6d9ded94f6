/*
 * Washes and then dries the collected potatoes one by one. Hits from the tools reach NextPhase,
 * which turns the hit count into the opacity of the dirt and the drops. After a potato's last hit
 * the tool starts WashNextPotato or DryNextPotato, which resets the count and either shows the
 * next potato or hands over to BeginDrying or BeginPeeling.
 */
#include "games/chips/chips_scene.h"
#include "games/chips/peel/peel_potato_scene.h"

namespace playhouse {
namespace {

constexpr float kFadePerHit = 0.1f;
/// The drops show over the last three hits of the hose.
constexpr int kHitsBeforeWet = 7;
constexpr float kWetPerHit = 0.33f;
constexpr float kBasketSeconds = 0.5f;
constexpr float kAdmireSeconds = 1;
constexpr float kHintDelay = 1;
constexpr int kToolHint = 1;
/// Of the sink's hints, the markers of the tool's way to the potato.
constexpr int kToolMarker = 1;

// Putting it down comes first, so that the tool no longer trails after the finger when a routine
// flies it away.
void Retire(PotatoTool& tool) {
    tool.PutDown();
    tool.SetEnabled(false);
}

}  // namespace

void PeelPotatoScene::NextPhase(std::string_view gameStatePhase) {
    if (gameStatePhase == "WashPotato" && dirtWashPhase < kHitsPerPotato) {
        DirtImage->color.a = Clamp01(1 - kFadePerHit * ++dirtWashPhase);
        // Uses the count just raised above: up to hit 7 it clamps to 0, and hits 8, 9 and 10 give
        // 0.33, 0.66 and 0.99.
        WaterDrops->color.a = Clamp01(kWetPerHit * (dirtWashPhase - kHitsBeforeWet));
    } else if (gameStatePhase == "DryPotato" && dryingPhase < kHitsPerPotato) {
        WaterDrops->color.a = Clamp01(1 - kFadePerHit * ++dryingPhase);
    }
    StopChipsHint();
}

void PeelPotatoScene::AimToolHint(const Object& tool) {
    AimChipsHint(kToolMarker, tool);
}

Routine PeelPotatoScene::BeginWashing() {
    phase = Phase::Washing;
    WaterDrops->color.a = 0;
    potatoParentWash->SetActive(true);
    potatoParent->Destroy();
    Basket->Play("Hide");
    co_await SecondsAndPause(kBasketSeconds);
    co_await FlyIn(waterHose);
    AimToolHint(waterHose->object());
    co_await Seconds(kHintDelay);
    ShowChipsHint(kToolHint);
}

Routine PeelPotatoScene::WashNextPotato() {
    Log("WashNextPotato");
    dirtWashPhase = 0;
    onPotatoDone.Invoke();
    co_await Seconds(kAdmireSeconds);
    const bool last = ++potatosPhase2Count >= PotatoesCollected();
    // Goes back to 0 below unless this was the last potato, as drying starts from fully wet.
    WaterDrops->color.a = 1;
    if (last) Retire(*waterHose);
    co_await HideHolder();
    if (last) {
        co_await BeginDrying();
        co_return;
    }
    DirtImage->color.a = 1;
    WaterDrops->color.a = 0;
    // While bIskoriscen is set the hose tests nothing, so no miss would stop the splashes.
    waterHose->SetWashing(false);
    // If the hose is still held its timer is running too, and hits resume without a new drag.
    waterHose->bIskoriscen = false;
    co_await ShowHolder();
}

Routine PeelPotatoScene::BeginDrying() {
    co_await FlyOut(waterHose->object(), sPos);
    phase = Phase::Drying;
    co_await FlyIn(airBlower);
    AimToolHint(airBlower->object());
    co_await ShowHolder();
    ShowChipsHint(kToolHint);
}

Routine PeelPotatoScene::DryNextPotato() {
    Log("DryNextPotato");
    dryingPhase = 0;
    onPotatoDone.Invoke();
    co_await Seconds(kAdmireSeconds);
    const bool last = ++potatosPhase3Count >= PotatoesCollected();
    if (last) Retire(*airBlower);
    co_await HideHolder();
    if (last) {
        co_await BeginPeeling();
        co_return;
    }
    WaterDrops->color.a = 1;
    airBlower->bIskoriscen = false;
    co_await ShowHolder();
}

}  // namespace playhouse
