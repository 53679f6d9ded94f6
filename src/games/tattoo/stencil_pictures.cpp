/*
 * Turns one drawn stencil into the pictures the salon works with, by running a colour rule over a
 * copy of its pixels, so the caller's stencil stays as it was. The mask and the seed share one
 * test for nearly solid alpha, which the faint copy would fail, so both need the stencil as drawn.
 * CombineImages then merges two pictures of equal size pixel by pixel.
 */
#include "games/tattoo/stencil_pictures.h"

#include <algorithm>

namespace playhouse {
namespace {

constexpr int kSpecksForgiven = 149;
constexpr Color kBlack{0, 0, 0, 1};

Pixels Recoloured(Pixels pixels, auto recolour) {
    for (Rgba& pixel : pixels.all()) pixel = ToRgba(recolour(ToColor(pixel)));
    return pixels;
}

/// From 0 for black to 3 for white.
float Lightness(Color color) {
    return color.r + color.g + color.b;
}

bool TakesInk(Color color) {
    return color.a >= 0.95f;
}

}  // namespace

TextureRef GenerateStencilTexture2D(const Pixels& stencil) {
    return Texture::Make(Recoloured(stencil, [](Color c) { return c.WithAlpha(c.a * kFaintness); }));
}

TextureRef GenerateMaskTexture2D(const Pixels& stencil) {
    return Texture::Make(Recoloured(stencil, [](Color c) { return TakesInk(c) ? kWhite : kBlack; }));
}

std::optional<PixelPlace> SeedOf(const Pixels& stencil) {
    for (int y = 0; y < stencil.height(); ++y) {
        for (int x = 0; x < stencil.width(); ++x) {
            if (TakesInk(ToColor(stencil.At(x, y)))) return PixelPlace{x, y};
        }
    }
    return {};
}

// Solid white gets alpha 0 and vanishes, a grey of lightness 1.5 gets 0.35, and black 0.7. Soft
// edges below half alpha turn black at their own alpha.
TextureRef GenerateStencil_BlackDetailsOverlayTexture2D(const Pixels& stencil) {
    return Texture::Make(Recoloured(
        stencil, [](Color c) { return kBlack.WithAlpha(c.a < 0.5f ? c.a : 0.7f * (1 - Lightness(c) / 3)); }));
}

Pixels WithWeakLines(const Pixels& stencil) {
    return Recoloured(stencil, [](Color c) { return Lightness(c) < 0.5f ? c.WithAlpha(c.a * 0.6f) : c; });
}

TextureRef CombineImages(const Pixels& texA, const Pixels& texB) {
    if (texA.width() != texB.width() || texA.height() != texB.height()) return {};
    Pixels combined(texA.width(), texA.height());
    std::ranges::transform(texA.all(), texB.all(), combined.all().begin(), [](Rgba under, Rgba over) {
        const Color a = ToColor(under), b = ToColor(over);
        // A dark pixel of A above 0.3 alpha comes out solid; any other keeps A's alpha, so ink
        // can't widen the shape.
        const bool isLine = Lightness(a) < 1 && a.a > 0.3f;
        return ToRgba(Lerp(a, b, b.a).WithAlpha(isLine ? 1 : a.a));
    });
    return Texture::Make(std::move(combined));
}

bool IsErased(const Pixels& tattoo) {
    // The first pixel isn't counted, and the check for an empty picture keeps subspan(1) in range.
    // 149 inked pixels pass, 150 don't.
    return tattoo.empty() || std::ranges::count_if(tattoo.all().subspan(1), IsInked) <= kSpecksForgiven;
}

}  // namespace playhouse
