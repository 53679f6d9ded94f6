/*
 * Leads the make scene through its phases, from the choice of a shape to the captured candy.
 * GamePhase decides what the Next and Back buttons do, and EnterDecorationMenu keeps it in step
 * with the visible buttons and the active edge colliders. Leaving the gift menu starts a routine
 * that takes two screenshots, stores the chosen sprites for the eating scene and loads it. Unlocks
 * come in by message and refresh the badges of sticks, flavors and decorations together.
 */
#include "games/cotton/gameplay.h"

#include "framework/capture/capture_cotton_stick_img.h"
#include "framework/framework.h"
#include "games/common/item_tile.h"
#include "games/cotton/gamepaly_eat_cotton.h"

namespace playhouse {
namespace {

void ShowBadges(const std::vector<Ref<Object>>& items, CottonList list) {
    for (int i = 0; i < std::ssize(items); ++i) {
        // An empty entry is skipped but keeps its number, so the items after it still match their
        // places in the unlock list.
        if (items[i]) ShowLockBadge(*items[i], !CottonData().IsUnlocked({list, i}));
    }
}

}  // namespace

Gameplay::Gameplay() {
    Answers("EndWatchingVideo", &Gameplay::EndWatchingVideo);
    Answers("StartTutorial", &Gameplay::StartTutorial);
    Answers("MachineStarted", &Gameplay::MachineStarted);
    Answers("AddCottonFinished", &Gameplay::AddCottonFinished);
}

Routine Gameplay::Arrive() {
    GameDataFlower& data = CottonData();
    // The shared data may still hold the choices and the open request of an earlier game.
    data.SelectedShape = data.SelectedStick = data.SelectedFlavor = 0;
    data.itemToUnlock.reset();
    SetUIBittons("H");
    SetUnlockedSticks();
    SetUnlockedFlavors();
    StopSoundOnExit(&SoundManagerFlower::CottonMachine);
    Curtain().ShowScene();

    Animator& shapes = *AnimMiniGames[kShapes];
    shapes.Play("ChooseShapeScreenArrival");
    // Started and held at once, the animation waits on its first frame until the 0.8 seconds are
    // over.
    shapes.speed = 0;
    BlockTapsFor(1.1f);
    co_await Seconds(0.8f);
    shapes.speed = 1;
}

void Gameplay::SetUIBittons(std::string_view activeBittonsString) {
    const auto has = [&](char initial) {
        return activeBittonsString.find(initial) != std::string_view::npos;
    };
    ButtonHome->SetActive(has('H'));
    ButtonBack->SetActive(has('B'));
    ButtonNext->SetActive(has('N'));
    ButtonReplay->SetActive(has('R'));
}

void Gameplay::SetUnlockedSticks() {
    ShowBadges(stickItems, CottonList::Sticks);
}

void Gameplay::SetUnlockedFlavors() {
    ShowBadges(flavorItems, CottonList::Flavors);
}

void Gameplay::EndWatchingVideo() {
    // Reading the request also empties it, so a second message unlocks nothing more.
    if (const auto item = std::exchange(CottonData().itemToUnlock, {})) CottonData().Unlock(*item);
    SetUnlockedSticks();
    SetUnlockedFlavors();
    decorationsMenu->EndWatchingVideoDecoration();
    RestartSound(&SoundManagerFlower::UnlockedDecoration);
}

void Gameplay::EnterDecorationMenu(Phase phase) {
    const bool gifts = phase == Phase::GiftDecorations;
    GamePhase = phase;
    SetUIBittons(gifts ? "HNRB" : "HNR");
    // A shape must have been chosen by now: SelectedShape counts from 1, and 0 would give the
    // index -1.
    shapeEdgeColliders.at(CottonData().SelectedShape - 1)->SetActive(!gifts);
    shapeEdgeColliders.at(kToysEdge)->SetActive(gifts);
}

void Gameplay::ButtonNextClicked() {
    PlayClick();
    if (GamePhase == Phase::CandyDecorations) {
        EnterDecorationMenu(Phase::GiftDecorations);
        decorationsMenu->ChangeBottomMenu(DecorationsMenuScript::kGiftMenu);
        BlockTapsFor(1);
    } else if (GamePhase == Phase::GiftDecorations) {
        // A phase that neither Next nor Back acts on, so the capture cannot be started twice or
        // the menu changed during it.
        GamePhase = Phase::Capture;
        BlockTapsFor(3);
        StartRoutine(CaptureAndLoadNext());
    }
}

void Gameplay::ButtonBackClicked() {
    PlayClick();
    if (GamePhase != Phase::GiftDecorations) return;
    EnterDecorationMenu(Phase::CandyDecorations);
    decorationsMenu->ChangeBottomMenu(DecorationsMenuScript::kCandyMenu);
    BlockTapsFor(1);
}

Routine Gameplay::CaptureAndLoadNext() {
    CaptureCottonStickImg& capture = *object().Get<CaptureCottonStickImg>();
    // Hidden before the first screenshot, so that the tool is in neither picture.
    decorationTransform->object().SetActive(false);
    capture.Screenshot1();
    co_await Seconds(0.5f);
    capture.Screenshot2();
    co_await Seconds(0.5f);

    // Stored before the next scene is loaded, because its controller reads them on arrival.
    Shared<CottonTrimmings>() = {.BackgroundSprite = decorationsMenu->Background->sprite,
                                 .CottonBagSprite = decorationsMenu->CottonBag->sprite,
                                 .BowSprite = decorationsMenu->Bow->sprite,
                                 .StickSprite = cottonStick->Stick->sprite};
    co_await Seconds(0.2f);
    Curtain().HideSceneAndLoadNext("Gameplay2");
}

void Gameplay::ButtonReplayClicked() {
    PlayClick();
    Curtain().HideSceneAndLoadNext("Gameplay");
    Service::OfScene()->CallShowAds();
}

void Gameplay::btnHomeClicked() {
    PlayClick();
    StopSound(&SoundManagerFlower::CottonMachine);
    // Also ends a capture under way, which would otherwise go on to load "Gameplay2". It must come
    // before the curtain is called.
    StopAllRoutines();
    Curtain().HideSceneAndLoadNext("MainScene");
}

}  // namespace playhouse
