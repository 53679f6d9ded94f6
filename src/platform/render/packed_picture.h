#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/pixels.h"

namespace playhouse {

/// A picture's size, and how it divides into cells. Any picture but a sheet is a single cell.
struct PictureGrid {
    int width = 0, height = 0;
    int columns = 1, rows = 1;

    int cellCount() const { return columns * rows; }
    int cellWidth() const { return width / columns; }
    int cellHeight() const { return height / rows; }
    /// Cells go in reading order, and pixels count from the bottom-left corner.
    int LeftOf(int cell) const { return cell % columns * cellWidth(); }
    int BottomOf(int cell) const { return height - (cell / columns + 1) * cellHeight(); }
};

/// A picture as the build bakes it. It unpacks many times faster than a PNG, a few rows at a time, and one
/// cell of a sheet costs only itself.
class PackedPicture {
public:
    /// The contents of such a file. Throws if the picture cannot have that many cells.
    static std::vector<std::uint8_t> Pack(const Pixels& pixels, int columns = 1, int rows = 1);
    /// Reads only the header. Nothing when that is missing or broken.
    static std::optional<PackedPicture> Open(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return path_; }
    const PictureGrid& grid() const { return grid_; }

    /// Stops, and is false, where the file is broken.
    bool ReadCell(int cell, const RowReader& reader) const;

private:
    std::filesystem::path path_;
    PictureGrid grid_;
};

}  // namespace playhouse
