#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/vec2.hpp>

#include "framework/paint/paint_surface.h"

/// What the brushes are made of: blending, clipping and walking over pixels.
namespace playhouse::raster {

/// Without blending, an image's pixel is copied when it is at least this opaque.
constexpr std::uint8_t kCutOffAlpha = 101;

/// Moves each channel toward the source's by a factor from 0 to 1, dropping the fraction.
inline Rgba Blend(Rgba target, Rgba source, float factor) {
    const auto channel = [factor](float from, float to) {
        return static_cast<std::uint8_t>(from + (to - from) * factor);
    };
    return {channel(target.r, source.r), channel(target.g, source.g), channel(target.b, source.b),
            channel(target.a, source.a)};
}

/// The blend factor of a colour's alpha at the brush's strength.
inline float Strength(const BrushSettings& brush, int alpha) {
    return std::clamp(static_cast<float>(alpha) / 255 * brush.brushAlphaStrength, 0.0f, 1.0f);
}

inline bool IsUsable(const BrushImage& image) {
    return image && !image->empty();
}

inline const Rgba& Texel(const Pixels& pattern, int x, int y) {
    return pattern.all()[x % pattern.width() + y % pattern.height() * pattern.width()];
}

/// The pixels of row `y` from column `first` up to, but without, `last`.
struct Run {
    int y, first, last;
};

/// Calls `paint(Run)` with the part of a run that is inside the drawing, if there is one.
void ForInside(const Pixels& pixels, Run run, auto paint) {
    run.first = std::max(run.first, 0);
    run.last = std::min(run.last, pixels.width());
    if (run.y >= 0 && run.y < pixels.height() && run.first < run.last) paint(run);
}

/// Calls `paint(Run)` with each part of a run that is inside the drawing and not locked.
void ForUnlocked(const PaintSurface& surface, Run run, auto paint) {
    if (!surface.useLockArea) return ForInside(surface.pixels, run, paint);

    const LockMask* lock = surface.lockMaskPixels.get();
    if (!lock || lock->width != surface.texWidth() || lock->height != surface.texHeight()) return;
    ForInside(surface.pixels, run, [&](Run inside) {
        const std::uint8_t* row = &lock->open[inside.y * lock->width];
        const auto next = [&](int from, int value) {
            const auto* found =
                static_cast<const std::uint8_t*>(std::memchr(row + from, value, inside.last - from));
            return found ? static_cast<int>(found - row) : inside.last;
        };
        for (int first = next(inside.first, 1); first < inside.last;) {
            const int last = next(first, 0);
            paint(Run{inside.y, first, last});
            first = next(last, 1);
        }
    });
}

/// Calls `paint(Run)` with the unlocked pixels nearer to the centre than the radius. A circle whose
/// centre is protected has none.
void ForCircle(const PaintSurface& surface, int x, int y, int radius, auto paint) {
    if (surface.pixels.Contains(x, y) && surface.Protects(surface.pixels.At(x, y))) return;
    for (int dy = 1 - radius; dy < radius; ++dy) {
        const int reach = static_cast<int>(std::sqrt(radius * radius - dy * dy - 1));
        ForUnlocked(surface, {y + dy, x - reach, x + reach + 1}, paint);
    }
}

/// Walks Bresenham's line, both ends included, and calls `stamp(x, y)` after every `spacing` points
/// passed over.
void ForSpacedPoints(glm::ivec2 start, glm::ivec2 end, int spacing, auto stamp) {
    const glm::ivec2 span{std::abs(end.x - start.x), std::abs(end.y - start.y)};
    const glm::ivec2 step{start.x < end.x ? 1 : -1, start.y < end.y ? 1 : -1};
    int error = span.x - span.y;
    int visited = 0;
    for (glm::ivec2 at = start;;) {
        if (++visited > spacing) {
            stamp(at.x, at.y);
            visited = 0;
        }
        if (at == end) return;

        const int doubled = 2 * error;
        if (doubled > -span.y) {
            error -= span.y;
            at.x += step.x;
        }
        if (doubled < span.x) {
            error += span.x;
            at.y += step.y;
        }
    }
}

}  // namespace playhouse::raster
