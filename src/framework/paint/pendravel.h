#pragma once

#include <string>

#include "framework/paint/painter.h"
#include "platform/platform.h"

namespace playhouse {

class PaintUndoManager;

/// The painting engine: lets a finger paint on the raw image of its object. The brushes work on `pixels`,
/// which are copied to `tex` at most once a frame.
class Pendravel : public Component, public PaintSurface {
public:
    Pendravel();

    bool drawEnabled = false;
    bool multitouchEnabled = false;
    bool undoEnabled = false;
    Ref<PaintUndoManager> undoController;

    /// The layer that the paint ray hits; empty for all.
    std::string paintLayerMask;
    /// Paints under `raySource`, such as a tool's tip, instead of under the finger.
    bool useAlternativeRay = false;
    Ref<Object> raySource;

    TextureRef tex;
    TextureRef maskTex;
    Texture::Filter filterMode = Texture::Filter::Smooth;

    /// Happens at the start, except in the tattoo salon, which first has to place its stencil.
    void InitializeEverything();

    /// Paints from now on on a copy of this texture.
    void SetDrawingTexture(const TextureRef& texture);
    void SetDrawingMask(const TextureRef& texture);
    /// Limits painting to the lock area, and shows the drawing through `maskTex`.
    void SetMaskTextureMode();

    void SetBitmapBrush(const TextureRef& brushTexture, BrushProperties brushType, bool isAditiveBrush,
                        bool brushCanDrawOnBlack, Color brushColor, bool usesLockMasks, bool useBrushAlpha,
                        const TextureRef& brushPattern = {});
    void SetVectorBrush(VectorBrush type, int sizeX, int sizeY, Color brushColor, const TextureRef& pattern,
                        bool isAditiveBrush, bool brushCanDrawOnBlack, bool usesLockMasks,
                        bool useBrushAlpha);
    void SetFloodFIllBrush(Color color, bool usesLockMasks);
    void SetLineBrush(int size, int edgeSize, Color color, const TextureRef& corePattern,
                      const TextureRef& edgePattern);

    /// One stamp where that object is, shown at once. Returns it as a step for the undo list, unless it
    /// missed.
    std::optional<UStep> ImmediateDraw(const Object& immediateDrawPoint);
    bool IsRaycastInsideMask(Vec2 screenPoint) const;

    /// Ends the stroke under way, recording it. A step keeps the one brush that it began with.
    void FinishStroke() { painter_.FinishStroke(); }
    void UpdateTexture();
    /// Back to the picture that the raw image held at the start or, if it held none, to `clearColor`.
    void ClearImage();
    void ClearImageWithImage();

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { FinishStroke(); }
    void OnFocus(bool focused) override { textureNeedsUpdate |= focused; }

private:
    RawImage& surface() const { return *object().Get<RawImage>(); }
    void Show(Pixels drawing);
    void ReadCurrentCustomBrush(const TextureRef& customBrush);
    void ReadCurrentCustomPattern(const TextureRef& pattenTexture);

    PaintHit HitAt(Vec2 screenPoint) const;
    void MousePaint();
    void TouchPaint();

    Painter painter_;
    std::optional<Pixels> clearPixels_;
};

}  // namespace playhouse
