#include "platform/render/gles/gpu_picture.h"

#include <algorithm>
#include <glm/common.hpp>

namespace playhouse {
namespace {

/// Uploading goes in bands of this many rows, which spares a second copy of the whole picture.
constexpr int kBandRows = 64;

Rgba Premultiplied(Rgba pixel) {
    if (pixel.a == 255) return pixel;
    if (pixel.a == 0) return {};
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

void IncludeInk(std::optional<Rect>& ink, std::span<const Rgba> row, int y) {
    const auto inked = [](Rgba pixel) { return pixel.a != 0; };
    const auto first = std::ranges::find_if(row, inked);
    if (first == row.end()) return;
    const auto end = std::find_if(row.rbegin(), row.rend(), inked).base();
    const Rect run{Vec2(first - row.begin(), y), Vec2(end - row.begin(), y + 1)};
    ink = ink ? Rect{glm::min(ink->min, run.min), glm::max(ink->max, run.max)} : run;
}

}  // namespace

void GpuPicture::Upload(const Pixels& pixels, const Rect& area) {
    const glm::ivec2 corner = area.min, size = area.size();
    ink_.reset();
    opaque_ = size.x > 0 && size.y > 0;
    hasLevels_ = false;
    if (!opaque_) return;

    glBindTexture(GL_TEXTURE_2D, name_);
    Sample(0, GL_LINEAR);
    if (std::exchange(size_, size) != size) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    Pixels band(size.x, std::min(size.y, kBandRows));
    for (int bottom = 0; bottom < size.y; bottom += kBandRows) {
        const int rows = std::min(kBandRows, size.y - bottom);
        for (int y = 0; y < rows; ++y) {
            const auto row = pixels.Row(corner.y + bottom + y).subspan(corner.x, size.x);
            opaque_ = opaque_ && std::ranges::all_of(row, [](Rgba pixel) { return pixel.a == 255; });
            IncludeInk(ink_, row, bottom + y);
            std::ranges::transform(row, band.Row(y).begin(), [](Rgba pixel) { return Premultiplied(pixel); });
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bottom, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.all().data());
    }
}

void GpuPicture::Bind(int level, Texture::Filter filter) {
    glBindTexture(GL_TEXTURE_2D, name_);
    if (level > 0 && !std::exchange(hasLevels_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    Sample(level, filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR);
}

// One level is chosen for a whole patch: a software renderer is far slower at choosing for each pixel.
void GpuPicture::Sample(int level, GLint filter) {
    if (std::exchange(level_, level) != level) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level);
    if (std::exchange(filter_, filter) == filter) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

GpuPictures::GpuPictures() {
    // Not a power of two, like most pictures: a software renderer would compile other code for that.
    white_.Upload(Pixels(3, 3, ToRgba(kWhite)), {{0, 0}, {3, 3}});
}

GpuPicture& GpuPictures::Of(const Sprite& sprite) {
    if (!sprite) return white_;
    const Texture& texture = *sprite.texture();
    Uploads& uploads = uploads_[sprite.texture()];
    const bool changed = std::exchange(uploads.revision, texture.revision()) != texture.revision();
    if (changed || !uploads.byCell.contains(sprite.cell())) {
        texture.Read([&](const Pixels& pixels) {
            if (!sprite.cell()) return uploads.byCell[std::nullopt].Upload(pixels, sprite.area());
            // Decoding is the dear part, so one cell brings all the others.
            for (int cell = 0; cell < texture.cellCount(); ++cell) {
                uploads.byCell[cell].Upload(pixels, texture.CellArea(cell));
            }
        });
    }
    return uploads.byCell.at(sprite.cell());
}

void GpuPictures::Sweep() {
    std::erase_if(uploads_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace playhouse
