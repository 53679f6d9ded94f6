/*
 * Runs the finger-painting popup: a 512 by 512 surface is set up once, drawn on while the popup is
 * open, then either shown on the cups or wiped. Opening clears the picture and allows drawing only
 * after a short wait. Accepting and closing both stop the brush first, but accepting keeps the
 * paint and closing erases it.
 */
#include "games/slushy/cup_decoration_scene.h"

namespace playhouse {
namespace {

constexpr int kSurfaceSide = 512;
constexpr Rgba kErased{1, 1, 1, 0};
constexpr float kPrepareSeconds = 0.1f;
/// So that the tap that opens the popup leaves no mark.
constexpr float kBrushDelay = 0.2f;

}  // namespace

Routine CupDecorationScene::PreparePaintEngine() {
    // The engine's own start comes first.
    co_await Seconds(kPrepareSeconds);
    const TextureRef paintSurface = Texture::Make(kSurfaceSide, kSurfaceSide, ToRgba(kClearWhite));
    paintEngine->SetDrawingTexture(paintSurface);
    DipBrush(0);
    co_await NextFrame();  // Both halves in one frame would make it stutter.
    paintEngine->maskTex = maskTexture;
    paintEngine->SetMaskTextureMode();
    paintEngine->CreateAreaLockMask(kSurfaceSide / 2, kSurfaceSide / 2);
}

void CupDecorationScene::ButtonShowPopUpFingerPaintingClicked() {
    ClearImage();
    Open(*PopUpFingerPainting);
    StartRoutine(WShowZOZ());
}

Routine CupDecorationScene::WShowZOZ() {
    co_await Seconds(kBrushDelay);
    // A popup closed again within the delay is no longer the active menu, so the brush stays off.
    paintEngine->drawEnabled = Menus().activeMenu == PopUpFingerPainting->name;
}

void CupDecorationScene::ButtonChangeColorClicked(int colorInd) {
    PlayClick();
    DipBrush(colorInd);
}

void CupDecorationScene::DipBrush(int colorInd) {
    paintEngine->SetBitmapBrush(inkBrush, BrushProperties::Default, /*isAditiveBrush=*/false,
                                /*brushCanDrawOnBlack=*/false, paintingColors.at(colorInd),
                                /*usesLockMasks=*/true, /*useBrushAlpha=*/true);
    // Colours count from 0 and the pots from 1: colour 0 moves the highlight to "ButtonColor1".
    const Object& pot = ColorButtonBG->parent()->Child(fmt::format("ButtonColor{}", colorInd + 1));
    ColorButtonBG->anchoredPosition = pot.anchoredPosition;
}

void CupDecorationScene::ButtonAcceptFingerPaintingClicked() {
    paintEngine->drawEnabled = false;
    ShowPainting(true);
    Close(*PopUpFingerPainting);
}

void CupDecorationScene::ButtonClosePopUpFingerPaintingClicked() {
    paintEngine->drawEnabled = false;
    ClearImage();
    Close(*PopUpFingerPainting);
}

void CupDecorationScene::ClearImage() {
    std::ranges::fill(paintEngine->pixels.all(), kErased);
    paintEngine->textureNeedsUpdate = true;
    paintEngine->UpdateTexture();
    ShowPainting(false);
}

void CupDecorationScene::ShowPainting(bool painted) {
    for (const Print& cup : cups) {
        // The flag is the index: sprite 0 is for a bare cup, sprite 1 for a painted one.
        cup.CupMask->sprite = cup.CupMask2->sprite = CupMaskSprites[painted];
        cup.paintedTex->texture = paintEngine->tex;
    }
}

}  // namespace playhouse
