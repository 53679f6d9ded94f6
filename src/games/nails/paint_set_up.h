#pragma once

#include "framework/paint/pendravel.h"

namespace playhouse {

/// Prepares the painting engine for one nail, and gives it its brushes. Items are those of the open group.
class PaintSetUp : public Component {
public:
    Ref<Pendravel> paintEngine;
    /// The unpainted nail.
    Sprite mainTexture;
    /// The polish buttons. Child 0 of each has the polish's colour.
    Ref<Object> colorsHolder;
    /// Where stickers are stamped.
    Ref<Object> drawPoint;

    void InitializePaint(const Sprite& shape);
    void ResetTexture() { paintEngine->SetDrawingTexture(mainTexture.texture()); }
    void SetDrawEnabled(bool flag) { paintEngine->drawEnabled = flag; }

    void SetUpPaintColor(int polish);
    void SetGlitteryNailPolish(int item) { SetPattern(item); }
    void SetPattern(int item);
    void DrawSticker(int item);

    /// The picture of the glitter or pattern on the brush. Empty for a plain polish.
    const Sprite& patternIcon() const { return patternIcon_; }

private:
    void SetRoundBrush(const TextureRef& pattern);

    Sprite patternIcon_;
};

}  // namespace playhouse
