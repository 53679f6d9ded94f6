#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/pixels.h"

namespace playhouse {

class Texture;
using TextureRef = std::shared_ptr<Texture>;

/// Pixels that can be drawn. It lives for as long as something holds it.
class Texture {
public:
    enum class Filter { Smooth, Point };

    static TextureRef Make(Pixels pixels);
    static TextureRef Make(int width, int height, Rgba fill = {});
    /// A baked picture such as "slushy/cup", shared by all who ask, and decoded when first needed. One that
    /// is missing or broken is a fault that names the file, and is then one clear pixel.
    static TextureRef Load(std::string_view name);

    Filter filter = Filter::Smooth;

    int width() const;
    int height() const;
    Vec2 size() const;

    const Pixels& pixels() const;
    /// For changing a texture that was made, not loaded. The change shows from the next drawing on; ask again
    /// for each change.
    Pixels& Edit();
};

/// Channels are multiplied by 255 and truncated.
Rgba ToRgba(Color color);
Color ToColor(Rgba pixel);

std::vector<std::uint8_t> EncodePng(const Pixels& pixels);
std::optional<Pixels> DecodePng(std::span<const std::uint8_t> bytes);

}  // namespace playhouse
