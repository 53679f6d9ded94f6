/*
 * Sets the painting engine up for the current finger and hands it a brush for each kind of item.
 * InitializePaint loads the texture and masks that later strokes work on. Polish and patterns
 * share the round brush, without or with a pattern texture, while a sticker is stamped once with a
 * temporary bitmap brush.
 */
#include "games/nails/paint_set_up.h"

#include "framework/paint/paint_undo_manager.h"
#include "framework/paint/paint_utils.h"
#include "games/nails/figer_global_variables.h"

namespace playhouse {
namespace {

/// The shapes come in threes: of middling length, long and short.
constexpr float kStickerHeights[] = {50, 125, -10};
/// A pixel that lies on the nail whatever its shape.
constexpr int kOnEveryNail = 50;

TextureRef ItemTexture(int item) {
    return PaintUtils::ConvertSpriteToTexture2D(Salon().currentSelectionGroup.content.at(item));
}

}  // namespace

void PaintSetUp::InitializePaint(const Sprite& shape) {
    // Shape 4 is the second of its three: 4 % 3 = 1 gives a height of 125.
    drawPoint->SetLocalPosition({0, kStickerHeights[Salon().currentNailShape % 3]});
    const TextureRef& saved = Salon().nailTextures.at(Salon().currentFingerIndex);
    paintEngine->SetDrawingTexture(saved ? saved : mainTexture.texture());
    SetRoundBrush({});
    paintEngine->SetDrawingMask(PaintUtils::ConvertSpriteToTexture2D(shape));
    paintEngine->useLockArea = paintEngine->useMaskLayerOnly = true;
    paintEngine->CreateAreaLockMask(kOnEveryNail, kOnEveryNail);
}

void PaintSetUp::SetRoundBrush(const TextureRef& pattern) {
    paintEngine->SetVectorBrush(VectorBrush::Circle, 30, 33, Rgb(0xFF0000), pattern, /*isAditiveBrush=*/false,
                                /*brushCanDrawOnBlack=*/true, /*usesLockMasks=*/true,
                                /*useBrushAlpha=*/false);
}

void PaintSetUp::SetUpPaintColor(int polish) {
    // Choosing a polish drops the pattern from the brush, and the icon is emptied to match.
    SetRoundBrush({});
    patternIcon_ = {};
    paintEngine->paintColor = ToRgba(colorsHolder->Child(polish).Child(0).Get<Image>()->color);
}

void PaintSetUp::SetPattern(int item) {
    // paintColor is not touched here, so it stays as the last polish set it.
    SetRoundBrush(ItemTexture(item));
    patternIcon_ = Salon().currentSelectionGroup.icons.at(item);
}

void PaintSetUp::DrawSticker(int item) {
    Pendravel& engine = *paintEngine;
    // Kept and put back below, so the player's mode outlasts the stamp.
    const DrawMode prevMode = engine.drawMode;
    const BrushProperties prevProperties = engine.brushMode;
    engine.SetBitmapBrush(ItemTexture(item), BrushProperties::Simple, /*isAditiveBrush=*/false,
                          /*brushCanDrawOnBlack=*/true, ToColor(engine.paintColor), /*usesLockMasks=*/false,
                          /*useBrushAlpha=*/true);
    engine.drawMode = DrawMode::CustomBrush;
    // A stamp that yields no step, or one made with undo off, adds nothing to the undo list.
    if (std::optional<UStep> stamp = engine.ImmediateDraw(*drawPoint); stamp && engine.undoEnabled) {
        engine.undoController->AddStep(std::move(*stamp));
    }
    engine.drawMode = prevMode;
    engine.brushMode = prevProperties;
}

}  // namespace playhouse
