#include "platform/render/texture.h"

#include <algorithm>
#include <fstream>

#include "platform/services.h"

namespace playhouse {
namespace {

void ReportUnreadable(const std::filesystem::path& file) {
    Logs().Fault(fmt::format("The picture {} is missing or broken", file.string()));
}

/// Clear cells of one pixel, as many as the folder's list gives the sheet; any other picture is one cell.
PictureGrid StandInGrid(const std::filesystem::path& path) {
    std::ifstream list(path.parent_path() / kSheetList);
    const std::string wanted = path.stem();
    const auto fits = [](int parts) { return parts > 0 && parts <= kLongestPictureSide; };
    std::string name;
    int columns = 0, rows = 0;
    char by = 0;
    // Stops at the first entry that does not parse, or at once when the list cannot be opened. The
    // picture then counts as one cell.
    while (list >> name >> columns >> by >> rows) {
        if (name == wanted && by == 'x' && fits(columns) && fits(rows)) return {columns, rows, columns, rows};
    }
    return {1, 1};
}

}  // namespace

TextureRef Texture::Make(Pixels pixels) {
    auto texture = std::make_shared<Texture>();
    texture->pixels_ = std::move(pixels);
    return texture;
}

TextureRef Texture::Make(int width, int height, Rgba fill) {
    return Make(Pixels(width, height, fill));
}

TextureRef Texture::Load(std::string_view name) {
    std::weak_ptr<Texture>& known = App::Current().services().textures[std::string(name)];
    TextureRef texture = known.lock();
    if (!texture) known = texture = Open(name);
    return texture;
}

TextureRef Texture::Open(std::string_view name) {
    const std::filesystem::path path = AssetFolder() / fmt::format("{}.picture", name);
    auto texture = std::make_shared<Texture>();
    texture->file_ = PackedPicture::Open(path);
    if (!texture->file_) {
        ReportUnreadable(path);
        const PictureGrid standIn = StandInGrid(path);
        texture->pixels_ = Pixels(standIn.width, standIn.height);
        texture->columns_ = standIn.columns;
        texture->rows_ = standIn.rows;
        texture->missing_ = true;
    }
    return texture;
}

PictureGrid Texture::grid() const {
    return file_ ? file_->grid() : PictureGrid{width(), height(), columns_, rows_};
}

Rect Texture::CellArea(int cell) const {
    const PictureGrid cells = grid();
    // In a 40 by 20 sheet of 4 columns and 2 rows, cell 5 is the second of the lower row, with its
    // corner at (10, 0).
    const Vec2 corner(cells.LeftOf(cell), cells.BottomOf(cell));
    return {corner, corner + Vec2(cells.cellWidth(), cells.cellHeight())};
}

const Pixels& Texture::pixels() const {
    if (file_ && pixels_.empty()) pixels_ = Unpack();
    return pixels_;
}

void Texture::Read(std::optional<int> cell, const RowReader& reader) const {
    // A file with a single cell is streamed even when no cell is named. A whole sheet cannot be,
    // because it is packed by cells and its full rows run across several.
    if (file_ && (cell || cellCount() == 1)) return UnpackCell(cell.value_or(0), reader);
    const Pixels& whole = pixels();
    for (int y = 0; y < whole.height() && !whole.empty(); ++y) reader(y, whole.Row(y));
}

Pixels& Texture::Edit() {
    if (file_) throw std::logic_error("A loaded picture is shared, and cannot be changed");
    ++revision_;
    return pixels_;
}

Pixels Texture::Unpack() const {
    Pixels whole(width(), height());
    for (int cell = 0; cell < cellCount(); ++cell) {
        const glm::ivec2 corner = CellArea(cell).min;
        // `y` counts from the bottom of the cell, so the cell's corner is added to find the place
        // in the whole.
        UnpackCell(cell, [&](int y, std::span<const Rgba> row) {
            std::ranges::copy(row, &whole.At(corner.x, corner.y + y));
        });
    }
    return whole;
}

void Texture::UnpackCell(int cell, const RowReader& reader) const {
    // Counts the rows already lent, so that a break in the file can be filled from there. If a
    // cell of 10 rows breaks after 3, rows 3 to 9 follow as clear ones.
    int y = 0;
    if (file_->ReadCell(cell, [&](int, std::span<const Rgba> row) { reader(y++, row); })) return;
    // The flag is set as it is tested, so each texture reports its broken file once, however many
    // reads fail.
    if (!std::exchange(reportedBroken_, true)) ReportUnreadable(file_->path());
    const std::vector<Rgba> clear(file_->grid().cellWidth());
    for (; y < file_->grid().cellHeight(); ++y) reader(y, clear);
}

Rgba ToRgba(Color color) {
    // Clamped first, so that the product fits a byte. 0.5 gives 127.5, which is cut to 127.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Color ToColor(Rgba pixel) {
    return {pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, pixel.a / 255.f};
}

}  // namespace playhouse
