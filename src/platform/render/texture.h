#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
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
    /// is missing or broken is a fault that names the file, and is then clear.
    static TextureRef Load(std::string_view name);

    Filter filter = Filter::Smooth;

    int width() const { return pixels_ ? pixels_->width() : width_; }
    int height() const { return pixels_ ? pixels_->height() : height_; }
    Vec2 size() const { return Vec2(width(), height()); }

    /// A grid sheet's cells, in reading order. Any other picture is a single cell.
    int cellCount() const { return columns_ * rows_; }
    Rect CellArea(int cell) const;
    /// Stands in for a file that could not be opened.
    bool missing() const { return missing_; }

    /// From this call on, a loaded texture keeps its pixels in memory.
    const Pixels& pixels() const;
    /// Lends the pixels for a moment, without keeping those of a file.
    void Read(const std::function<void(const Pixels&)>& reader) const;
    /// For changing a texture that was made, not loaded. The change shows from the next drawing on; ask again
    /// for each change.
    Pixels& Edit();
    /// Rises with each `Edit`.
    int revision() const { return revision_; }

private:
    static TextureRef Open(std::string_view name);
    Pixels Decode() const;

    std::filesystem::path file_;
    int width_ = 0;  ///< Of the file; pixels in memory know their own.
    int height_ = 0;
    int columns_ = 1;
    int rows_ = 1;
    int revision_ = 0;
    bool missing_ = false;
    mutable std::optional<Pixels> pixels_;
};

/// The loaded textures that something still holds, by name.
using TextureCache = std::map<std::string, std::weak_ptr<Texture>, std::less<>>;

/// Channels are multiplied by 255 and truncated.
Rgba ToRgba(Color color);
Color ToColor(Rgba pixel);

/// A file that claims more is taken for broken, so that a damaged header cannot ask for all the memory.
inline constexpr std::uint32_t kLongestPngSide = 8192;

std::vector<std::uint8_t> EncodePng(const Pixels& pixels);
std::optional<Pixels> DecodePng(std::span<const std::uint8_t> bytes);

}  // namespace playhouse
