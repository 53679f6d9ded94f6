#include "games/tattoo/tracing.h"

namespace playhouse {
namespace {

bool Shows(Rgba pixel) {
    return ToColor(pixel).a > 0.1f;
}

}  // namespace

Tracing::Tracing(TextureRef faintStencil, Pixels brush)
    : stencil_(std::move(faintStencil)), brush_(std::move(brush)) {
    for (const Rgba pixel : stencil_->pixels().all())
        textureProgress.push_back(Shows(pixel) ? Mark::Drawing : Mark::Blank);
    remaining_ = startStenicilDrawPoints =
        static_cast<int>(std::ranges::count(textureProgress, Mark::Drawing));
}

bool Tracing::Misses(PixelPlace place) const {
    return textureProgress.at(place.y * stencil_->width() + place.x) == Mark::Drawing;
}

void Tracing::DrawTattoo(PixelPlace centre) {
    Pixels& pixels = stencil_->Edit();
    const PixelPlace corner = centre - PixelPlace{brush_.width(), brush_.height()} / 2;
    for (int row = 0; row < brush_.height(); ++row) {
        for (int column = 0; column < brush_.width(); ++column) {
            const int x = corner.x + column, y = corner.y + row;
            if (!pixels.Contains(x, y) || !Shows(brush_.At(column, row))) continue;
            const Mark before = std::exchange(textureProgress[y * pixels.width() + x], Mark::Traced);
            if (before == Mark::Traced) continue;
            if (before == Mark::Drawing) --remaining_;
            std::uint8_t& alpha = pixels.At(x, y).a;
            alpha = static_cast<std::uint8_t>(std::min(255L, std::lround(alpha / kFaintness)));
        }
    }
}

}  // namespace playhouse
