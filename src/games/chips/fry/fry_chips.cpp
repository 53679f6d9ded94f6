/*
 * Takes the fryer from plugging in, through heating and frying, to switching off. OnFrame advances
 * the heat and then the frying level, and reaching a threshold starts the routine for the next
 * stage, while bFryerOn and bFrying decide which levels move. The fryer button is enabled just at
 * the points where a switch is expected, which keeps the stages in order.
 */
#include "games/chips/fry/fry_chips.h"

#include "games/chips/chips_scene.h"
#include "games/chips/fry/raw_chips.h"
#include "games/common/flights.h"

namespace playhouse {
namespace {

// Levels a second.
constexpr float fryingSpeed = 0.1f;
// From cold to full heat in five seconds, and back in ten.
constexpr float kHeatingSpeed = 0.2f;
constexpr float kCoolingSpeed = 0.1f;

constexpr float kWarm = 0.3f;
constexpr float kHot = 0.7f;
constexpr float kPlugSeconds = 0.5f;
constexpr float kLookSeconds = 0.5f;
constexpr float kLoweringSeconds = 2;

enum Hint { kPlugHint, kSwitchOnHint, kSwitchOffHint };

void SetAlpha(const std::vector<Ref<Image>>& images, float alpha) {
    for (const Ref<Image>& image : images) image->color.a = alpha;
}

void SetShown(const std::vector<Ref<Image>>& images, bool shown) {
    for (const Ref<Image>& image : images) image->object().SetActive(shown);
}

}  // namespace

Routine FryChips::Begin() {
    BeginChipsScene(*animButtonNext);
    GlobalVariables_to& game = Shared<GlobalVariables_to>();
    game.OnPauseGame.Subscribe(*this, [this] { HoldMotion(true); });
    game.OnUIContinueGame.Subscribe(*this, [this] {
        Log("PauseUI_ContinueGame");
        HoldMotion(false);
    });
    RawChips::bEnabled() = false;
    UnblockTapsAfter(1);
    ButtonFryer->interactable = false;
    // These two do not run by themselves; Heat and Fry set their position from the current level.
    animProgress->speed = animTemperatureInd->speed = 0;
    co_await SecondsAndPause(1);
    Curtain().ShowScene();
    ShowChipsHint(kPlugHint);
}

void FryChips::NextPhase(std::string gameStatePhase) {
    if (gameStatePhase == "Plug") StartRoutine(WaitNextPhase(kPlugged));
    // The count goes up for "Chips" messages alone, and the plate is full when it equals the
    // number of raw chip images.
    if (gameStatePhase == "Chips" && ++chipsColectedCount == std::ssize(ImgRawChips))
        StartRoutine(WaitNextPhase(kPlateFull));
}

Routine FryChips::WaitNextPhase(Phase phase) {
    if (phase == kPlugged) {
        co_await PlugIn();
    } else {
        co_await Serve();
    }
}

Routine FryChips::PlugIn() {
    StopChipsHint();
    co_await Glide(Cable, Cable->parent()->position(), kPlugSeconds);
    PlaySound(&SoundManager_to::PlugInSound);
    co_await SecondsAndPause(0.1f);
    ButtonFryer->interactable = true;
    ShowChipsHint(kSwitchOnHint);
}

void FryChips::ButtonFryerClicked() {
    SwitchFryer(!bFryerOn);
    PlaySound(&SoundManager_to::OnOffSound);
    bFryerOn ? PlaySound(&SoundManager_to::FryingSound) : StopSizzling();
    StopChipsHint();
}

void FryChips::HoldMotion(bool held) {
    // The temperature and progress animators are left out: their speed must stay 0, and OnFrame
    // already stops moving them during a pause.
    for (const Ref<Animator>& part : {animFryerNet, animTray, animEndMenu}) part->speed = held ? 0 : 1;
}

void FryChips::SwitchFryer(bool on) {
    bFryerOn = on;
    ButtonFryer->object().Child(0).SetActive(on);
    ButtonFryer->object().Child(1).SetActive(!on);
    // Switching on locks the button until InsertInOil enables it again, so the fryer cannot be
    // turned off while the oil heats.
    ButtonFryer->interactable = false;
    if (on) return;

    if (bFrying) StartRoutine(FryingDone());
    for (const Ref<ParticleSystem>& oil : {psFrying1, psFrying2, psFrying3}) oil->Stop();
}

void FryChips::StopSizzling() {
    StopSound(&SoundManager_to::FryingSound);
    StopSound(&SoundManager_to::FryingSound2);
}

void FryChips::OnFrame() {
    if (Shared<GlobalVariables_to>().bPauseGame) return;
    Heat();
    if (bFrying) Fry();
}

void FryChips::Heat() {
    float& heat = normalisedHeatingTime;
    if (!bFryerOn) {
        heat = std::max(heat - kCoolingSpeed * Time().delta(), 0.f);
    } else if (heat < 1) {
        heat += kHeatingSpeed * Time().delta();
        if (heat > kWarm) psFrying1->object().SetActive(true);
        if (heat > kHot) psFrying2->object().SetActive(true);
        if (heat >= 1) StartRoutine(InsertInOil());
    }
    animTemperatureInd->Play("RiseTemperature", Clamp01(heat));
}

Routine FryChips::InsertInOil() {
    co_await SecondsAndPause(1);
    animFryerNet->Play("Show", 0);
    co_await SecondsAndPause(kLoweringSeconds);
    // Set after the net has had its time to go down, so the frying level does not rise before the
    // chips are in the oil.
    bFrying = true;
    ButtonFryer->interactable = true;
    psFrying3->object().SetActive(true);
    PlaySound(&SoundManager_to::FryingSound2);
}

void FryChips::Fry() {
    // Ten seconds of frying take the level from 0 to 1.
    const float level = normalisedFryingTime += fryingSpeed * Time().delta();
    animProgress->Play("FryingProgress", Clamp01(level));

    const bool golden = level >= kFriedAt && level < kBurnedAt;
    // The flag remembers whether the last frame was golden, so each change is acted on once:
    // entering the golden range shows the fried look and the hint to switch off, leaving it shows
    // the burned look.
    if (std::exchange(bChangeImage, golden) != golden) {
        StartRoutine(golden ? ChangeChipSpritesFried() : ChangeChipSpritesBurned());
        if (golden) ShowChipsHint(kSwitchOffHint);
    }
    if (level >= 1) {
        Log("BURNED");
        // Left on too long, the fryer turns itself off through the method the button uses, which
        // starts FryingDone.
        SwitchFryer(false);
    }
}

Routine FryChips::ChangeChipSpritesFried() {
    SetShown(ImgChips, true);
    // A cross-fade: a quarter of the way through, the fried images are at 0.25 and the raw ones at
    // 0.75.
    const auto fade = [&](float t) {
        SetAlpha(ImgChips, t);
        SetAlpha(ImgRawChips, 1 - t);
    };
    co_await Over(kLookSeconds, fade);
    for (const Ref<Image>& raw : ImgRawChips) raw->SetEnabled(false);
}

Routine FryChips::ChangeChipSpritesBurned() {
    SetShown(ImgBurnedChips, true);
    co_await Over(kLookSeconds, [&](float t) { SetAlpha(ImgBurnedChips, t); });
    // The fried images stay until the burned ones fully cover them, so the chips do not thin out
    // during the fade.
    SetShown(ImgChips, false);
}

}  // namespace playhouse
