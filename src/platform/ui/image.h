#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace playhouse {

/// The way in which an image appears as its fill amount rises. The round ones begin at twelve o'clock.
enum class FillMethod { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };

/// A sprite stretched over the rectangle; without a sprite, a plain colour.
class Image : public Graphic {
public:
    Sprite sprite;
    bool keepAspect = false;
    /// Nine-slice: this many pixels at the left and right (x) and top and bottom (y) are not stretched.
    Vec2 border{0};
    FillMethod fillMethod = FillMethod::Rightwards;
    float fillAmount = 1;

    /// Gives the object the sprite's own size.
    void SetNativeSize();

    void Draw(DrawList& list, const Affine& toWorld) override;

protected:
    void CopyTo(Object& copy) const override;

private:
    Rect PictureRect() const;
};

/// A whole texture stretched over the rectangle; without one, nothing.
class RawImage : public Graphic {
public:
    TextureRef texture;
    /// The properties "_AlphaTex" and "_MaskTex": each multiplies the picture's alpha by its own.
    TextureRef alphaTex;
    TextureRef maskTex;

    void Draw(DrawList& list, const Affine& toWorld) override;

protected:
    void CopyTo(Object& copy) const override;
};

}  // namespace playhouse
