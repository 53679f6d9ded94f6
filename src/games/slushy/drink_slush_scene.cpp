#include "games/slushy/drink_slush_scene.h"

namespace playhouse {
namespace {

constexpr float kCupsPerSecond = 0.15f;

}  // namespace

void DrinkSlushScene::OnCreate() {
    ButtonVideo->object().SetActive(GlobalValue::VideosOffered());
    ButtonComment->object().SetActive(GlobalValue::RatingOffered());
}

Routine DrinkSlushScene::Arrive() {
    rtSlushPos = SlushImage->object().localPosition();
    slushSizeY = SlushImage->object().size().y;
    ShowFinishedCup();
    Curtain().ShowScene();
    co_await Seconds(1);

    UnblockTaps();
    bEnableDrink = true;
    ShowSlushyHint(0);
    StopSoundOnExit(&SoundManager::DrinkSlush);
    ButtonVideo->onClick.Add([] { Bridge::OfScene()->CallVideo(VideoOrder::TenGems); });
    ButtonComment->onClick.Add([] { Bridge::OfScene()->CallComment(CommentOrder::Reward); });
}

void DrinkSlushScene::ShowFinishedCup() {
    const GameData& data = SlushyData();
    if (data.FinishedCupSprite) CupImage->sprite = data.FinishedCupSprite;
    SlushImage->texture = data.FinishedSlushSprite;
    StrawCup->sprite = strawSprites.at(data.strawImgIndex);
    StrawCup->object().sizeDelta = data.strawImgSize;
    StrawCup->object().SetLocalPosition(data.strawImgPos);
}

void DrinkSlushScene::OnFrame() {
    if (!bEnableDrink || IsPopUpOpen()) return SetDrinking(false);
    if (Input().pointerPressed()) {
        StopSlushyHint();
        SetDrinking(!Physics().OverlapPoint(Input().pointerInWorld()).empty());
    }
    if (!Input().pointerHeld()) SetDrinking(false);
    if (bDrink) Sip();
}

void DrinkSlushScene::SetDrinking(bool drink) {
    if (std::exchange(bDrink, drink) == drink) return;
    if (drink) {
        PlaySound(&SoundManager::DrinkSlush);
    } else {
        StopSound(&SoundManager::DrinkSlush);
    }
}

void DrinkSlushScene::Sip() {
    Object& slush = SlushImage->object();
    if (slush.localPosition().y > -slushSizeY) {
        slush.anchoredPosition.y -= slushSizeY * kCupsPerSecond * Time().delta();
        return;
    }
    SetDrinking(false);
    bEnableDrink = false;
    StartRoutine(ShowPopUpReply());
}

Routine DrinkSlushScene::ShowPopUpReply() {
    co_await Seconds(1);
    // The question whether to go home may have come first.
    while (IsPopUpOpen()) co_await NextFrame();
    BlockTapsFor(kPopUpSeconds);
    Menus().ShowPopUpMenu(*PopUpReply);
}

void DrinkSlushScene::ButtonReplayClicked() {
    BlockTapsFor(kPopUpSeconds);
    PlayClick();
    Menus().ClosePopUpMenu(*PopUpReply);
    SlushImage->object().SetLocalPosition(rtSlushPos);
    bEnableDrink = true;
}

void DrinkSlushScene::ButtonNextClicked() {
    BlockTaps();
    PlayClick();
    Scenes().Load("CupDecoration");
}

Routine DrinkSlushScene::LevelCompleted() {
    Curtain().BeginFarewell();
    SlushyData().ResetSlushImages();
    co_await Seconds(2);
    Curtain().HideSceneAndLoadNext("HomeScene");
}

}  // namespace playhouse
