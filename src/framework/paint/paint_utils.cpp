/*
 * Builds new textures from the pixels of existing ones: plain copies, a turned copy and a mask
 * made from the alpha.
 */
#include "framework/paint/paint_utils.h"

#include <glm/common.hpp>

#include "platform/core/log.h"

namespace playhouse::PaintUtils {

TextureRef ConvertSpriteToTexture2D(const Sprite& sprite) {
    return Texture::Make(sprite.ReadPixels());
}

TextureRef ReadUnreadableTexture(const Texture& texture) {
    Log("READ DONE!");
    return Texture::Make(texture.pixels());
}

TextureRef RotateTexture(const Texture& texture, float degrees) {
    Log("rotating");
    const Pixels& source = texture.pixels();
    const Vec2 centre = texture.size() / 2.f;
    const Affine turn = Affine::Of(centre, degrees, Vec2{1});

    Pixels turned(source.width(), source.height());
    for (int y = 0; y < turned.height(); ++y) {
        for (int x = 0; x < turned.width(); ++x) {
            // Each target pixel looks up its source, so the turned picture gets no holes. The 0.5
            // aims at the pixel's middle. `floor` takes -0.3 to -1, which is outside, where
            // truncation would wrongly give column 0.
            const glm::ivec2 from = glm::floor(turn * (Vec2(x, y) + 0.5f - centre));
            if (source.Contains(from.x, from.y)) turned.At(x, y) = source.At(from.x, from.y);
        }
    }
    return Texture::Make(std::move(turned));
}

TextureRef GenerateDrawingMaskBasedOnTexture(const Texture& texture) {
    Pixels mask = texture.pixels();
    // An alpha of 127 gives 255 and one of 128 gives 0; the colour becomes white either way.
    for (Rgba& pixel : mask.all())
        pixel = {255, 255, 255, static_cast<std::uint8_t>(pixel.a < 128 ? 255 : 0)};
    return Texture::Make(std::move(mask));
}

}  // namespace playhouse::PaintUtils
