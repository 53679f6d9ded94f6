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

Rgba Average(Rgba a, Rgba b, Rgba c, Rgba d) {
    const auto mean = [&](std::uint8_t Rgba::*channel) {
        return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
    };
    return {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
}

/// Done here because a software renderer stops for many frames to compile its own way of doing it.
Pixels Halved(const Pixels& whole) {
    Pixels half((whole.width() + 1) / 2, (whole.height() + 1) / 2);
    // Where a side is odd, the two pairs in the middle share a pixel.
    const auto pairStart = [](int index, int side) { return 2 * index - (index > side / 4 ? side % 2 : 0); };
    for (int y = 0; y < half.height(); ++y) {
        const int bottom = pairStart(y, whole.height());
        const auto lower = whole.Row(bottom), upper = whole.Row(bottom + 1);
        const auto row = half.Row(y);
        for (int x = 0; x < half.width(); ++x) {
            const int left = pairStart(x, whole.width());
            row[x] = Average(lower[left], lower[left + 1], upper[left], upper[left + 1]);
        }
    }
    return half;
}

}  // namespace

GpuPicture::Level::Level(glm::ivec2 pixels) : size(pixels) {
    Bind(GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
}

void GpuPicture::Level::Bind(GLint wantedFilter) {
    glBindTexture(GL_TEXTURE_2D, name);
    if (std::exchange(filter, wantedFilter) == wantedFilter) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void GpuPicture::Level::Write(const Pixels& rows, int bottom, int count) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bottom, size.x, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.all().data());
}

Pixels GpuPicture::Level::Read() const {
    const Handle<glGenFramebuffers, glDeleteFramebuffers> source;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    Pixels pixels(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.all().data());
    return pixels;
}

void GpuPicture::Upload(const Pixels& pixels, const Rect& area) {
    const glm::ivec2 corner = area.min, size = area.size();
    ink_.reset();
    opaque_ = size.x > 0 && size.y > 0;
    while (!levels_.empty() && (levels_.size() > 1 || levels_.back().size != size)) levels_.pop_back();
    if (!opaque_) return;
    if (levels_.empty()) levels_.emplace_back(size);

    Pixels band(size.x, std::min(size.y, kBandRows));
    for (int bottom = 0; bottom < size.y; bottom += kBandRows) {
        const int rows = std::min(kBandRows, size.y - bottom);
        for (int y = 0; y < rows; ++y) {
            const auto row = pixels.Row(corner.y + bottom + y).subspan(corner.x, size.x);
            const bool solid = std::ranges::all_of(row, [](Rgba pixel) { return pixel.a == 255; });
            opaque_ = opaque_ && solid;
            IncludeInk(ink_, row, bottom + y);
            if (solid) {
                std::ranges::copy(row, band.Row(y).begin());
            } else {
                std::ranges::transform(row, band.Row(y).begin(),
                                       [](Rgba pixel) { return Premultiplied(pixel); });
            }
        }
        levels_.front().Write(band, bottom, rows);
    }
}

void GpuPicture::Bind(int level, Texture::Filter filter) {
    while (std::ssize(levels_) <= level) {
        const Pixels half = Halved(levels_.back().Read());
        levels_.emplace_back(glm::ivec2(half.width(), half.height())).Write(half, 0, half.height());
    }
    levels_[level].Bind(filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR);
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
