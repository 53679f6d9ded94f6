#include "platform/render/gles/gpu_picture.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace playhouse {
namespace {

/// Uploading goes in bands of this many rows, which spares a second copy of the whole picture.
constexpr int kBandRows = 64;
/// The rows of a band of ink, which is cut to its own width.
constexpr int kInkBandRows = 32;
/// Bands that save less of the ink's bounds than this share are not worth their triangles.
constexpr float kWorthBanding = 0.85f;
/// Pictures that are out of sight stay uploaded up to this total, about 12 MB.
constexpr float kMostPixelsHeld = 3e6f;

/// The same as rounding `channel * alpha / 255`, for any two bytes, without dividing.
std::uint8_t TimesAlpha(std::uint8_t channel, std::uint8_t alpha) {
    const unsigned product = channel * alpha + 127u;
    return static_cast<std::uint8_t>((product + 1 + (product >> 8)) >> 8);
}

/// What a row's alphas have in common.
struct Coverage {
    bool opaque = true;
    bool inked = false;
};

/// Most pixels of a picture are opaque or clear, and those two cost least.
Coverage Premultiply(std::span<const Rgba> row, std::span<Rgba> result) {
    std::uint8_t leastAlpha = 255, anyAlpha = 0;
    for (std::size_t x = 0; x < row.size(); ++x) {
        const Rgba pixel = row[x];
        const std::uint8_t a = pixel.a;
        leastAlpha &= a;
        anyAlpha |= a;
        if (a == 255) {
            result[x] = pixel;
        } else {
            result[x] = a == 0
                            ? Rgba{}
                            : Rgba{TimesAlpha(pixel.r, a), TimesAlpha(pixel.g, a), TimesAlpha(pixel.b, a), a};
        }
    }
    return {leastAlpha == 255, anyAlpha != 0};
}

/// The pixels of a row from `left` up to `right`.
struct Run {
    int left, right;

    int length() const { return right - left; }
    Run Shared(Run other) const { return {std::max(left, other.left), std::min(right, other.right)}; }
};

/// From the first pixel that is not clear to the last.
Run InkOf(std::span<const Rgba> row) {
    const auto inked = [](Rgba pixel) { return pixel.a != 0; };
    const auto first = std::ranges::find_if(row, inked);
    if (first == row.end()) return {0, 0};
    const auto end = std::find_if(row.rbegin(), row.rend(), inked).base();
    return {static_cast<int>(first - row.begin()), static_cast<int>(end - row.begin())};
}

/// The pixels about the middle of a row that all have this alpha.
Run RunAboutMiddle(std::span<const Rgba> row, std::uint8_t alpha) {
    Run run{static_cast<int>(row.size() / 2), static_cast<int>(row.size() / 2)};
    while (run.left > 0 && row[run.left - 1].a == alpha) --run.left;
    while (run.right < std::ssize(row) && row[run.right].a == alpha) ++run.right;
    return run;
}

/// Grows from the middle row, always to the wider side, and keeps the largest rectangle on the way.
Rect CoreOf(const std::vector<Run>& rows) {
    const int height = static_cast<int>(rows.size());
    Rect core;
    Run run = rows[height / 2];
    for (int bottom = height / 2, top = bottom + 1; run.length() > 0;) {
        if (run.length() * (top - bottom) > core.size().x * core.size().y) {
            core = {Vec2(run.left, bottom), Vec2(run.right, top)};
        }
        const Run below = bottom > 0 ? run.Shared(rows[bottom - 1]) : Run{};
        const Run above = top < height ? run.Shared(rows[top]) : Run{};
        const bool downwards = below.length() > above.length();
        run = downwards ? below : above;
        downwards ? --bottom : ++top;
    }
    return core;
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

void GpuPicture::Upload(const Sprite& sprite) {
    const glm::ivec2 size = sprite.size();
    ink_.reset();
    inkRows_.clear();
    core_ = hole_ = {};
    opaque_ = size.x > 0 && size.y > 0;
    while (!levels_.empty() && (levels_.size() > 1 || levels_.back().size != size)) levels_.pop_back();
    if (!opaque_) return;
    if (levels_.empty()) levels_.emplace_back(size);

    Pixels band(size.x, std::min(size.y, kBandRows));
    std::vector<Run> opaqueRuns, clearRuns;
    sprite.texture()->Read(sprite.cell(), [&](int y, std::span<const Rgba> row) {
        const int inBand = y % kBandRows;
        const Coverage coverage = Premultiply(row, band.Row(inBand));
        opaque_ = opaque_ && coverage.opaque;
        const Run ink = coverage.inked ? InkOf(row) : Run{0, 0};
        inkRows_.emplace_back(ink.left, ink.right);
        if (ink.length() > 0) {
            const Rect run{Vec2(ink.left, y), Vec2(ink.right, y + 1)};
            ink_ = ink_ ? Rect{glm::min(ink_->min, run.min), glm::max(ink_->max, run.max)} : run;
        }
        opaqueRuns.push_back(coverage.opaque ? Run{0, size.x} : RunAboutMiddle(row, 255));
        clearRuns.push_back(coverage.inked ? RunAboutMiddle(row, 0) : Run{0, size.x});
        if (inBand == kBandRows - 1 || y == size.y - 1) levels_.front().Write(band, y - inBand, inBand + 1);
    });
    core_ = CoreOf(opaqueRuns);
    hole_ = CoreOf(clearRuns);
}

void GpuPicture::Prepare(int level) {
    for (Pixels half; std::ssize(levels_) <= level;) {
        half = half.empty() ? Halved(levels_.back().Read()) : Halved(half);
        levels_.emplace_back(glm::ivec2(half.width(), half.height())).Write(half, 0, half.height());
    }
}

void GpuPicture::Bind(int level, Texture::Filter filter) {
    Prepare(level);
    levels_[level].Bind(filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR);
}

std::vector<Rect> GpuPicture::InkBands(float reach) const {
    const int height = static_cast<int>(inkRows_.size()), spread = static_cast<int>(std::ceil(reach));
    if (!ink_ || height < 2 * kInkBandRows) return {};
    std::vector<Rect> bands;
    float banded = 0;
    for (int bottom = 0; bottom < height; bottom += kInkBandRows) {
        const int top = std::min(bottom + kInkBandRows, height);
        Run inked{static_cast<int>(size().x), 0};
        for (int y = std::max(0, bottom - spread); y < std::min(height, top + spread); ++y) {
            if (inkRows_[y].x >= inkRows_[y].y) continue;
            inked = {std::min(inked.left, inkRows_[y].x), std::max(inked.right, inkRows_[y].y)};
        }
        if (inked.length() <= 0) continue;
        bands.push_back({Vec2(inked.left - reach, bottom), Vec2(inked.right + reach, top)});
        banded += bands.back().size().x * bands.back().size().y;
    }
    const Vec2 whole = ink_->size() + 2 * reach;
    if (banded > kWorthBanding * whole.x * whole.y) return {};
    return bands;
}

GpuPictures::GpuPictures() {
    // Not a power of two, like most pictures: a software renderer would compile other code for that.
    white_.Upload(Texture::Make(3, 3, ToRgba(kWhite)));
}

GpuPicture& GpuPictures::Of(const Sprite& sprite) {
    if (!sprite) return white_;
    Uploaded& uploaded = uploads_[sprite.texture()][sprite.cell()];
    uploaded.lastDrawing = drawing_;
    const int revision = sprite.texture()->revision();
    if (std::exchange(uploaded.revision, revision) != revision) uploaded.picture.Upload(sprite);
    return uploaded.picture;
}

void GpuPictures::Sweep() {
    std::erase_if(uploads_, [](const auto& entry) { return entry.first.expired(); });

    const auto pixelsOf = [](const Uploaded& one) { return one.picture.size().x * one.picture.size().y; };
    float held = 0;
    std::vector<Uploaded*> unseen;
    for (auto& [texture, cells] : uploads_) {
        for (auto& [cell, uploaded] : cells) {
            held += pixelsOf(uploaded);
            if (uploaded.lastDrawing < drawing_) unseen.push_back(&uploaded);
        }
    }
    ++drawing_;
    if (held <= kMostPixelsHeld) return;
    std::ranges::sort(unseen, {}, &Uploaded::lastDrawing);
    for (auto oldest = unseen.begin(); oldest != unseen.end() && held > kMostPixelsHeld; ++oldest) {
        held -= pixelsOf(**oldest);
        **oldest = {};
    }
}

}  // namespace playhouse
