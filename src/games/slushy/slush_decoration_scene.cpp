/*
 * Leads from a poured cup to a finished drink in two stages, divided by `bStraw`. At first each
 * tap on the cup places the chosen topping twice, on screen and in a copy; Next photographs the
 * copy, and the picture then replaces slush and toppings alike. After that Next waits for a straw
 * in the cup, and the last step stores the straw's place and size before the drinking scene loads.
 */
#include "games/slushy/slush_decoration_scene.h"

#include "framework/capture/capture_image.h"

namespace playhouse {
namespace {

constexpr int decorationMaxCount = 50;
constexpr float kToppingSide = 100;

}  // namespace

Routine SlushDecorationScene::Arrive() {
    const GameData& data = SlushyData();
    // Without a finished cup the image keeps the sprite it already has.
    if (data.FinishedCupSprite) CupImage->sprite = data.FinishedCupSprite;
    SlushImage->texture = SlushImageCapture->texture = data.SlushImage;
    BlockTaps();
    Curtain().ShowScene();
    co_await Seconds(1.1f);

    decorationsMenu->ShowMenu(SelectDecorationMenu::Kind::Fruits);
    animCup->Play("ShowCup2");
    co_await Seconds(1.5f);

    UnblockTaps();
    ShowSlushyHint(kChooseToppingHint);
    ArmBackKey();
}

void SlushDecorationScene::ButtonDecorateFruit() {
    PlayClick();
    decorationsMenu->ChooseTab(SelectDecorationMenu::Kind::Fruits);
}

void SlushDecorationScene::ButtonDecorateCandy() {
    PlayClick();
    decorationsMenu->ChooseTab(SelectDecorationMenu::Kind::Candies);
}

void SlushDecorationScene::OnFrame() {
    if (!Input().pointerPressed() || IsPopUpOpen()) return;
    // Toppings end with the first Next, or after 50 of them: the counter then stands at 50, and
    // the last one is "dec49".
    if (bStraw || !decorationsMenu->chosenTopping() || decCounter >= decorationMaxCount) return;
    const Vec2 point = Input().pointerInWorld();
    if (!Physics().OverlapPoint(point).empty()) PlaceTopping(point);
}

void SlushDecorationScene::PlaceTopping(Vec2 point) {
    const std::string name = fmt::format("dec{:02}", decCounter++);
    const auto topping = [&](Node holder) {
        return holder.Picture(name, decorationsMenu->chosenTopping()).Fit(kToppingSide, kToppingSide);
    };
    // The one on screen must be placed first. SetPosition takes the tapped point, and the anchored
    // position that results puts the copy at the same place within its own holder.
    const Node shown = topping(*decorationsHolder);
    shown->SetPosition(point);
    topping(*decorationsHolderCapture).At(shown->anchoredPosition);
    shown.Plays(toppingArrival);

    StopSlushyHint();
    RestartSound(&SoundManager::Decoration);
}

void SlushDecorationScene::ButtonNextClicked() {
    PlayClick();
    // The first click sets `bStraw`, which also ends the placing of toppings. Later clicks take
    // the other branch, and count only while the straw is enabled and in the cup.
    if (!std::exchange(bStraw, true)) {
        StopSlushyHint();
        BlockTaps();
        // Taken before ShowStarws starts, since that goes on to hide the copy.
        SlushyData().FinishedSlushSprite = CaptureImage::Instance()->ScreenshotSlush();
        StartRoutine(ShowStarws());
    } else if (straw->bStarwInCup && straw->bEnabled) {
        StartRoutine(LevelCompleted());
    }
}

Routine SlushDecorationScene::ShowStarws() {
    decorationsMenu->HideMenu();
    animBottomMenu->Play("Hide");
    straw->ButtonNext->SetActive(false);
    animCup->Play("CupClose");
    animCup->object().Child("CupCollider2D").SetActive(false);
    co_await Seconds(1);

    ShowCapturedSlush();
    co_await Seconds(1);

    animStrawCup->object().SetActive(true);
    animStrawCup->Play("Show");
    co_await Seconds(1);

    UnblockTaps();
    straw->bEnabled = true;
    ShowSlushyHint(kStrawHint);
    animBottomMenu->object().SetActive(false);
}

void SlushDecorationScene::ShowCapturedSlush() {
    SlushImage->texture = SlushyData().FinishedSlushSprite;
    // It is taller than the poured slush, by the heap of toppings.
    SlushImage->object().sizeDelta = SlushImage->texture->size();
    // The photograph already contains the toppings, so those on screen would show twice.
    decorationsHolder->SetActive(false);
    decorationsHolderCapture->parent()->SetActive(false);
}

Routine SlushDecorationScene::LevelCompleted() {
    Curtain().BeginFarewell();
    // Further clicks on Next now fail the `bEnabled` test, so the ending is not started again.
    straw->bEnabled = false;
    animStrawCup->Play("Hide");
    co_await Seconds(0.8f);
    animCup->Play("CupFinishDecorating");
    co_await Seconds(1);
    Celebrate(*psLevelCompleted);
    co_await Seconds(2);

    SlushyData().strawImgPos = straw->strawCup->object().localPosition();
    SlushyData().strawImgSize = straw->strawCup->object().size();
    Curtain().HideSceneAndLoadNext("DrinkSlush");
}

}  // namespace playhouse
