/*
 * Keeps a mark for each stencil pixel beside the picture itself, and counts down the drawn pixels
 * that the brush has yet to reach. The constructor works out the marks and the brush's visible
 * spots once, so that each stamp visits only those spots.
 */
#include "games/tattoo/tracing.h"

namespace playhouse {
namespace {

// With alpha from 0 to 255, 25 is too faint to count (0.098) and 26 is enough (0.102).
bool Shows(Rgba pixel) {
    return ToColor(pixel).a > 0.1f;
}

}  // namespace

// The corner is half the brush back from its centre: a brush 6 pixels wide starts at -3.
Tracing::Tracing(TextureRef faintStencil, const Pixels& brush)
    : stencil_(std::move(faintStencil)), brushCorner_(-PixelPlace{brush.width(), brush.height()} / 2) {
    for (int row = 0; row < brush.height(); ++row) {
        for (int column = 0; column < brush.width(); ++column)
            if (Shows(brush.At(column, row))) brushSpots_.emplace_back(column, row);
    }
    for (const Rgba pixel : stencil_->pixels().all())
        textureProgress.push_back(Shows(pixel) ? Mark::Drawing : Mark::Blank);
    remaining_ = startStenicilDrawPoints =
        static_cast<int>(std::ranges::count(textureProgress, Mark::Drawing));
}

bool Tracing::Misses(PixelPlace place) const {
    // The place must lie within the picture: an x past the right edge would read a pixel of the
    // next row.
    return textureProgress.at(place.y * stencil_->width() + place.x) == Mark::Drawing;
}

void Tracing::DrawTattoo(PixelPlace centre) {
    Pixels& pixels = stencil_->Edit();
    for (const PixelPlace spot : brushSpots_) {
        const PixelPlace at = centre + brushCorner_ + spot;
        if (!pixels.Contains(at.x, at.y)) continue;
        // Blank pixels are marked as well, so that overlapping stamps raise a pixel's alpha only
        // once; just the drawn ones lower the count.
        const Mark before = std::exchange(textureProgress[at.y * pixels.width() + at.x], Mark::Traced);
        if (before == Mark::Traced) continue;
        if (before == Mark::Drawing) --remaining_;
        std::uint8_t& alpha = pixels.At(at.x, at.y).a;
        alpha = static_cast<std::uint8_t>(std::min(255L, std::lround(alpha / kFaintness)));
    }
}

}  // namespace playhouse
