#pragma once

#include <array>
#include <optional>

#include "framework/paint/pendravel.h"
#include "games/slushy/slushy_scene.h"
#include "games/slushy/stickers.h"

namespace playhouse {

/// "CupDecoration": the empty cup is given a pattern, stickers and a finger painting, each through its own
/// popup, and is then photographed for the scenes that follow.
class CupDecorationScene : public SlushyScene {
public:
    /// What is printed on a cup.
    struct Print {
        Ref<Image> CupMask, CupMask2;
        Ref<Image> CupPattern;
        Ref<RawImage> paintedTex;
    };
    /// The cup on screen and the copy that is photographed, which always change together.
    std::array<Print, 2> cups;
    /// Without a finger painting, and with one.
    std::array<Sprite, 2> CupMaskSprites;

    Ref<Object> PopUpPatterns, PopUpStickers, PopUpFingerPainting;
    /// Their children are the items' tiles, in order.
    Ref<Object> PatternButtonsHolder, StickerButtonsHolder;
    std::vector<Sprite> PatternSprites;
    Ref<Stickers> stickers;

    Ref<Pendravel> paintEngine;
    TextureRef inkBrush;
    TextureRef maskTexture;  ///< Paint lands only in the area round its centre.
    std::vector<Color> paintingColors;
    /// Lies behind the chosen one of its siblings "ButtonColor1" onwards.
    Ref<Object> ColorButtonBG;

    void ButtonShowPopUpPatternClicked();
    void ButtonSelectPatternClicked(int patern);
    void ButtonClosePopUpPatternClicked() { Close(*PopUpPatterns); }

    void ButtonShowPopUpStickerClicked();
    void ButtonSelectStickerClicked(int stickerInd);
    void ButtonClosePopUpStickerClicked() { Close(*PopUpStickers); }

    void ButtonShowPopUpFingerPaintingClicked();
    void ButtonChangeColorClicked(int colorInd);
    void ButtonAcceptFingerPaintingClicked();
    void ButtonClosePopUpFingerPaintingClicked();

    void ButtonReplayClicked();
    void ButtonNextClicked();

    // Each opens the item that is waiting for it, if there is one.
    void UnlockPattern();
    void UnlockSticker();

protected:
    void OnCreate() override { StartRoutine(PreparePaintEngine()); }
    void OnStart() override { StartRoutine(Arrive()); }

private:
    Routine Arrive();
    Routine LoadNextScene();
    static void Open(Object& popup);
    static void Close(Object& popup);
    void UnlockItem();

    Routine PreparePaintEngine();
    Routine WShowZOZ();
    void DipBrush(int colorInd);
    void ClearImage();
    void ShowPainting(bool painted);

    /// At most one of them is waiting to be unlocked.
    std::optional<int> videoPatternInd, videoStickerInd;
};

}  // namespace playhouse
