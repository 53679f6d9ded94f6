/*
 * Handles the cup's patterns and stickers, and the way in and out of the scene. Opening a popup
 * refreshes its lock badges; a tapped item is applied or, if locked, remembered and passed to
 * UnlockItem(). Unlocking updates the stored lists and the badges, but does not apply the item.
 * Leaving photographs the cup first and then starts the change of scene.
 */
#include "games/slushy/cup_decoration_scene.h"

#include "framework/capture/capture_image.h"

// The finger painting is in cup_decoration_scene_painting.cpp.

namespace playhouse {

Routine CupDecorationScene::Arrive() {
    // Taps stay blocked for 2.2 seconds, 1.2 before the scene is shown and 1 after.
    BlockTaps();
    co_await Seconds(1.2f);
    Curtain().ShowScene();
    co_await Seconds(1);
    UnblockTaps();
    ShowSlushyHint(0);
    ArmBackKey();
}

void CupDecorationScene::Open(Object& popup) {
    StopSlushyHint();
    Menus().ShowPopUpMenu(popup);
    PlayClick();
}

void CupDecorationScene::Close(Object& popup) {
    Menus().ClosePopUpMenu(popup);
    PlayClick();
}

void CupDecorationScene::ButtonShowPopUpPatternClicked() {
    SlushyData().unlockedPatterns.ShowLockBadges(*PatternButtonsHolder);
    Open(*PopUpPatterns);
}

void CupDecorationScene::ButtonSelectPatternClicked(int patern) {
    if (!SlushyData().unlockedPatterns.IsUnlocked(patern)) {
        videoPatternInd = patern;
        // Clears the other kind, or UnlockItem() would also ask payment for a sticker left
        // waiting.
        videoStickerInd.reset();
        return UnlockItem();
    }
    for (const Print& cup : cups) {
        cup.CupPattern->sprite = PatternSprites.at(patern);
        // Replay hides a pattern by colour alone, so white is needed to bring it back.
        cup.CupPattern->color = kWhite;
    }
    Close(*PopUpPatterns);
}

void CupDecorationScene::ButtonShowPopUpStickerClicked() {
    SlushyData().unlockedStickers.ShowLockBadges(*StickerButtonsHolder);
    Open(*PopUpStickers);
}

void CupDecorationScene::ButtonSelectStickerClicked(int stickerInd) {
    if (!SlushyData().unlockedStickers.IsUnlocked(stickerInd)) {
        videoStickerInd = stickerInd;
        videoPatternInd.reset();
        return UnlockItem();
    }
    Close(*PopUpStickers);
    stickers->CreateSticker(stickerInd);
}

void CupDecorationScene::UnlockItem() {
    // A true answer opens the item at once; otherwise its index stays waiting for a later
    // UnlockSticker() or UnlockPattern().
    if (videoStickerInd && PayForDecoration(VideoOrder::CupSticker)) UnlockSticker();
    if (videoPatternInd && PayForDecoration(VideoOrder::CupPattern)) UnlockPattern();
}

void CupDecorationScene::UnlockPattern() {
    GameData& data = SlushyData();
    // On false the lists and badges stay as they are.
    if (!data.unlockedPatterns.Unlock(videoPatternInd)) return;
    data.SetCupPatternList();
    data.unlockedPatterns.ShowLockBadges(*PatternButtonsHolder);
}

void CupDecorationScene::UnlockSticker() {
    GameData& data = SlushyData();
    if (!data.unlockedStickers.Unlock(videoStickerInd)) return;
    data.SetCupStickersList();
    data.unlockedStickers.ShowLockBadges(*StickerButtonsHolder);
}

void CupDecorationScene::ButtonReplayClicked() {
    for (const Print& cup : cups) cup.CupPattern->color = kClearWhite;
    ClearImage();
    stickers->DeleteAllStickers();
    PlayClick();
}

void CupDecorationScene::ButtonNextClicked() {
    PlayClick();
    Curtain().BeginFarewell();
    StopSlushyHint();
    stickers->decorationTransform->bMoveDecoratins = false;
    // Taken before LoadNextScene() starts, which waits a second and then leaves.
    SlushyData().FinishedCupSprite = CaptureImage::Instance()->ScreenshotCup();
    StartRoutine(LoadNextScene());
}

Routine CupDecorationScene::LoadNextScene() {
    co_await Seconds(1);
    Curtain().HideSceneAndLoadNext("SelectFlavor");
}

}  // namespace playhouse
