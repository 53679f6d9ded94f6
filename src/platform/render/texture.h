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
#include "platform/render/packed_picture.h"
#include "platform/render/png.h"

namespace playhouse {

class Texture;
using TextureRef = std::shared_ptr<Texture>;

/// What the build lists in each folder of pictures: its sheets' grids, one a line, such as "stickers 4x2".
inline constexpr const char* kSheetList = "sheets.txt";

/// Pixels that can be drawn. It lives for as long as something holds it.
class Texture {
public:
    enum class Filter { Smooth, Point };

    static TextureRef Make(Pixels pixels);
    static TextureRef Make(int width, int height, Rgba fill = {});
    /// A baked picture such as "slushy/cup", shared by all who ask, and unpacked when first needed. One that
    /// is missing or broken is a fault that names the file, and is then clear; a sheet keeps the cells that
    /// its folder's list gives it, so that those who count them still find them all.
    static TextureRef Load(std::string_view name);

    Filter filter = Filter::Smooth;

    int width() const { return file_ ? file_->grid().width : pixels_.width(); }
    int height() const { return file_ ? file_->grid().height : pixels_.height(); }
    Vec2 size() const { return Vec2(width(), height()); }

    /// A grid sheet's cells, in reading order, even when its file is missing. Any other picture is a single
    /// cell.
    int cellCount() const { return grid().cellCount(); }
    Rect CellArea(int cell) const;
    /// Stands in for a file that could not be opened.
    bool missing() const { return missing_; }

    /// From this call on, a loaded texture keeps its pixels in memory.
    const Pixels& pixels() const;
    /// Lends the rows of a cell, or else of the whole, without keeping those of a file.
    void Read(std::optional<int> cell, const RowReader& reader) const;
    /// For changing a texture that was made, not loaded. The change shows from the next drawing on; ask again
    /// for each change.
    Pixels& Edit();
    /// Rises with each `Edit`.
    int revision() const { return revision_; }

private:
    static TextureRef Open(std::string_view name);
    PictureGrid grid() const;
    Pixels Unpack() const;
    void UnpackCell(int cell, const RowReader& reader) const;

    std::optional<PackedPicture> file_;
    int revision_ = 0;
    bool missing_ = false;
    /// Those of a stand-in for a missing sheet; a made texture is one cell.
    int columns_ = 1, rows_ = 1;
    mutable bool reportedBroken_ = false;
    mutable Pixels pixels_;  ///< Those of a file are empty until asked for.
};

/// The loaded textures that something still holds, by name.
using TextureCache = std::map<std::string, std::weak_ptr<Texture>, std::less<>>;

/// Channels are multiplied by 255 and truncated.
Rgba ToRgba(Color color);
Color ToColor(Rgba pixel);

}  // namespace playhouse
