#pragma once

#include "platform/render/sprite.h"

/// Each of these gives a new texture, which may be edited.
namespace playhouse::PaintUtils {

TextureRef ConvertSpriteToTexture2D(const Sprite& sprite);
TextureRef ReadUnreadableTexture(const Texture& texture);
/// About the centre; what comes from outside the texture is clear.
TextureRef RotateTexture(const Texture& texture, float degrees);
/// Opaque where the texture is no more than half so, and clear elsewhere.
TextureRef GenerateDrawingMaskBasedOnTexture(const Texture& texture);

}  // namespace playhouse::PaintUtils
