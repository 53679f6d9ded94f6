#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace playhouse {

/// A texture, or one cell of a grid sheet. Cheap to copy; needs a running app, so tables hold names instead.
class Sprite {
public:
    Sprite() = default;
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    Sprite(std::string_view name);
    /// A cell, counted from 0 in reading order: Sprite("slushy/stickers", 3) is in stickers.4x4.svg.
    Sprite(std::string_view sheet, int cell);
    Sprite(TextureRef texture);

    explicit operator bool() const { return texture_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const TextureRef& texture() const { return texture_; }
    /// Its part of the texture, in pixels from the bottom-left corner.
    Rect area() const;
    Vec2 size() const { return area().size(); }
    /// Nothing when it is the whole texture.
    std::optional<int> cell() const { return cell_; }

    /// A copy of its part of the texture.
    Pixels ReadPixels() const;
    /// The smallest rectangle around its pixels that are at least `leastAlpha` opaque, in pixels from the
    /// bottom-left corner of its part; nothing when there are none. What lies outside it draws nothing.
    std::optional<Rect> OpaqueArea(float leastAlpha) const;

private:
    TextureRef texture_;
    std::optional<int> cell_;
};

/// The first `count` cells of a grid sheet, or all of them.
std::vector<Sprite> Sheet(std::string_view name, int count = -1);

}  // namespace playhouse
