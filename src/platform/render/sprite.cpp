/*
 * Ties names and cell numbers to textures, and reads back the pixels of a sprite's part. Reading
 * goes through `Texture::Read` a row at a time, so one cell of a baked sheet does not unpack the
 * others. A sprite without a texture has an empty area and reads as nothing.
 */
#include "platform/render/sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace playhouse {

Sprite::Sprite(std::string_view name) : texture_(name.empty() ? nullptr : Texture::Load(name)) {}

Sprite::Sprite(std::string_view sheet, int cell) : texture_(Texture::Load(sheet)) {
    if (texture_->missing()) return;
    if (cell < 0 || cell >= texture_->cellCount()) {
        throw std::out_of_range(fmt::format("The sheet \"{}\" has no cell {}", sheet, cell));
    }
    cell_ = cell;
}

Sprite::Sprite(TextureRef texture) : texture_(std::move(texture)) {}

Rect Sprite::area() const {
    if (!texture_) return {};
    return cell_ ? texture_->CellArea(*cell_) : Rect{{0, 0}, texture_->size()};
}

Pixels Sprite::ReadPixels() const {
    const glm::ivec2 extent = size();
    Pixels copy(extent.x, extent.y);
    // Also covers a sprite without a texture, before `texture_` is used.
    if (copy.empty()) return copy;
    texture_->Read(cell_,
                   [&](int y, std::span<const Rgba> row) { std::ranges::copy(row, copy.Row(y).begin()); });
    return copy;
}

std::optional<Rect> Sprite::OpaqueArea(float leastAlpha) const {
    if (!texture_) return {};
    // 0.5 gives ceil(127.5) = 128. The floor of 1 keeps fully clear pixels out even when
    // `leastAlpha` is 0.
    const int least = std::max(1, static_cast<int>(std::ceil(leastAlpha * 255)));
    const auto opaque = [&](Rgba pixel) { return pixel.a >= least; };
    std::optional<Rect> area;
    texture_->Read(cell_, [&](int y, std::span<const Rgba> row) {
        const auto first = std::ranges::find_if(row, opaque);
        if (first == row.end()) return;
        const auto last = std::ranges::find_if(row.rbegin(), row.rend(), opaque);
        // `rend() - last` is one past the last opaque pixel: if pixels 2 to 4 of a row are opaque,
        // it spans 2 to 5.
        const Rect inRow{Vec2(first - row.begin(), y), Vec2(row.rend() - last, y + 1)};
        area = area ? Rect{glm::min(area->min, inRow.min), glm::max(area->max, inRow.max)} : inRow;
    });
    return area;
}

std::vector<Sprite> Sheet(std::string_view name, int count) {
    // Held through the loop, so that each cell finds this texture in the cache instead of opening
    // the file again.
    const TextureRef sheet = Texture::Load(name);
    std::vector<Sprite> cells;
    for (int cell = 0; cell < (count < 0 ? sheet->cellCount() : count); ++cell)
        cells.emplace_back(name, cell);
    return cells;
}

}  // namespace playhouse
