// What the salon asks of the painting engine.

#include "framework/widgets/buttons.h"
#include "games/tattoo/tattoo_machine.h"
#include "games/tattoo/tattoo_salon_gameplay.h"

namespace playhouse {
namespace {

/// What the machine holds until an ink is chosen.
constexpr Color kFirstInk{1, 0, 0, 1};

}  // namespace

void TattooSalonGameplay::SetUpColouring() {
    Object& image = stencil->object();
    Object& surface = paintEngine->object();
    surface.SetActive(true);
    // The paint layer takes the stencil's scale, rotation and position, so that a stroke lands on
    // the part of the picture seen under it.
    surface.scale = image.scale;
    surface.rotation = image.rotation;
    surface.SetPosition(image.position());
    image.Add<GraphicIgnoreRaycast>();
    // From here the stencil shows the overlay made from the picture's pixels, and FinishedTattoo
    // later lays this same texture over the ink.
    stencil->texture = GenerateStencil_BlackDetailsOverlayTexture2D(paintSurface->pixels());

    paintEngine->undoEnabled = false;
    paintEngine->multitouchEnabled = false;
    paintEngine->InitializeEverything();
    paintEngine->useAlternativeRay = true;
    // Strokes start from the machine's needle point instead of the finger that carries it.
    paintEngine->raySource = tattooMachine->TestPointNeedle;
    paintEngine->SetDrawingTexture(paintSurface);
    SetInkBrush(kFirstInk);
    // The brush and the colour shown on the machine are separate settings and must change
    // together, here as in SetInk.
    tattooMachineInkColor->color = kFirstInk;
    paintEngine->brushAlphaStrength = 0.01f;
    paintEngine->maskTex = maskTexture;
    paintEngine->SetMaskTextureMode();
    SetPixelsZOZFromTexAlpha(paintSurface->pixels());
}

void TattooSalonGameplay::SetInk(Color inkColor) {
    // The ink brush is set to use lock masks, so the mask is made before the brush that relies on
    // it.
    LockAroundStencil();
    SetInkBrush(inkColor);
    tattooMachineInkColor->color = inkColor;
}

void TattooSalonGameplay::SetInkBrush(Color color) {
    paintEngine->SetBitmapBrush(inkBrush, BrushProperties::Default, /*isAditiveBrush=*/true,
                                /*brushCanDrawOnBlack=*/false, color, /*usesLockMasks=*/true,
                                /*useBrushAlpha=*/true);
}

void TattooSalonGameplay::SetEraser() {
    LockAroundStencil();
    // The clear colour is set first because it is also handed to the brush below. Unlike the ink,
    // the eraser may work on black and takes no notice of lock masks, so outlines merged into the
    // layer can go too.
    paintEngine->clearColor = {};
    paintEngine->SetBitmapBrush(eraserBrush, BrushProperties::Clear, /*isAditiveBrush=*/false,
                                /*brushCanDrawOnBlack=*/true, ToColor(paintEngine->clearColor),
                                /*usesLockMasks=*/false, /*useBrushAlpha=*/true);
}

void TattooSalonGameplay::LockAroundStencil() {
    paintEngine->CreateAreaLockMask(tX, tY);
}

void TattooSalonGameplay::SetPixelsZOZFromTex(Pixels picture) {
    paintEngine->pixels = std::move(picture);
    paintEngine->textureNeedsUpdate = true;
    paintEngine->UpdateTexture();
}

// Built anew from whatever the paint layer holds at the moment of the call. ShowEraseTattoo
// depends on this: the merged picture is complete before it replaces the ink it was made from.
TextureRef TattooSalonGameplay::FinishedTattoo() const {
    return CombineImages(paintEngine->pixels, stencil->texture->pixels());
}

}  // namespace playhouse
