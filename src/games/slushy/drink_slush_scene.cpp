/*
 * Lets the player drink the finished cup by holding a finger on it. Arrive notes where the full
 * slush stands and how far it must sink, and only then allows drinking. From there OnFrame turns
 * the pointer into bDrink, and Sip lowers the slush until it passes slushGoneY, which ends the
 * drink and brings up the reply popup. Replay puts the slush back at its noted place and allows
 * drinking again.
 */
#include "games/slushy/drink_slush_scene.h"

namespace playhouse {
namespace {

constexpr float kCupsPerSecond = 0.15f;
/// Fainter slush, or slush behind a fainter part of its window, is not seen.
constexpr float kSeenAlpha = 0.25f;

/// Where a row of a picture that is stretched over an object's rectangle lies in the object's parent.
float HeightInParent(const Object& object, const Sprite& picture, float row) {
    // Row 0 is the bottom edge. With a rectangle from -50 to 50, a picture 200 rows high, scale 1
    // and the object at y 10, row 150 lies at 10 + (-50 + 100 * 150 / 200) = 35.
    const Rect rect = object.rect();
    return object.localPosition().y + object.scale.y * (rect.min.y + rect.size().y * row / picture.size().y);
}

}  // namespace

void DrinkSlushScene::OnCreate() {
    ButtonVideo->object().SetActive(GlobalValue::VideosOffered());
    ButtonComment->object().SetActive(GlobalValue::RatingOffered());
}

Routine DrinkSlushScene::Arrive() {
    rtSlushPos = SlushImage->object().localPosition();
    slushSizeY = SlushImage->object().size().y;
    ShowFinishedCup();
    // Measured from the picture that ShowFinishedCup has just set, while the slush still stands at
    // its full height.
    slushGoneY = GoneHeight();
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

float DrinkSlushScene::GoneHeight() const {
    const Object& slush = SlushImage->object();
    const Sprite picture(SlushImage->texture);
    const Image& window = *slush.parent()->Get<Image>();
    const std::optional<Rect> slushSeen = picture.OpaqueArea(kSeenAlpha);
    const std::optional<Rect> windowSeen = window.sprite.OpaqueArea(kSeenAlpha);
    // With nothing to be seen, no height is above the limit, so the first sip ends the drink.
    if (!slushSeen || !windowSeen) return std::numeric_limits<float>::infinity();
    // The slush's parent is its window, so the window's own rectangle is in the slush's parent's space.
    const Rect frame = window.object().rect();
    const float floor = frame.min.y + frame.size().y * windowSeen->min.y / window.sprite.size().y;
    // If the slush stands at 0, its highest seen row at 120 and the floor at -80, it must sink by
    // 200, to -200.
    return slush.localPosition().y - (HeightInParent(slush, picture, slushSeen->max.y) - floor);
}

void DrinkSlushScene::OnFrame() {
    if (!bEnableDrink || IsPopUpOpen()) return SetDrinking(false);
    if (Input().pointerPressed()) {
        StopSlushyHint();
        // Only the press is tested against the cup; a finger that slides off it while held goes on
        // drinking.
        SetDrinking(!Physics().OverlapPoint(Input().pointerInWorld()).empty());
    }
    // Some slush is left, and a child who stopped may need showing again.
    if (Input().pointerReleased()) ShowSlushyHintAfterHesitation(0);
    if (!Input().pointerHeld()) SetDrinking(false);
    if (bDrink) Sip();
}

void DrinkSlushScene::SetDrinking(bool drink) {
    // Called every frame in some states, so the sound is touched only when the value changes.
    if (std::exchange(bDrink, drink) == drink) return;
    if (drink) {
        PlaySound(&SoundManager::DrinkSlush);
    } else {
        StopSound(&SoundManager::DrinkSlush);
    }
}

void DrinkSlushScene::Sip() {
    Object& slush = SlushImage->object();
    if (slush.localPosition().y > slushGoneY) {
        // A share of the full height each second, whatever the frame rate: at 0.15 the whole
        // height takes about 6.7 seconds.
        slush.anchoredPosition.y -= slushSizeY * kCupsPerSecond * Time().delta();
        return;
    }
    SetDrinking(false);
    // Without this the next press would sip again and start a second reply.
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
