#include "platform/render/gles/letterbox.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <utility>

namespace playhouse::letterbox {
namespace {

// In screen pixels, so that the pattern grows and shrinks with the screen. The pinstripes are thin, since
// every pixel of them is drawn again in each frame.
constexpr float kPinstripeWidth = 6, kPinstripeSpacing = 48;
constexpr float kRimWidth = 10, kPipingWidth = 4;
/// A shade lighter than the backdrop that they are drawn on.
constexpr Color kPinstripe = Rgb(0x6C3777);
/// The frame: a soft lilac rim, and Blush piping where it meets the screen.
constexpr Color kRim = Rgb(0x93649F);
constexpr Color kPiping = Rgb(0xFFD6E6);

Rect Overlap(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::max(glm::max(a.min, b.min), glm::min(a.max, b.max))};
}

bool Empty(const Rect& area) {
    return area.size().x < 1 || area.size().y < 1;
}

/// The parts of `outer` to the left of `inner`, to its right, below it and above it; some may be empty.
std::array<Rect, 4> Around(const Rect& outer, const Rect& inner) {
    return {{{outer.min, {inner.min.x, outer.max.y}},
             {{inner.max.x, outer.min.y}, outer.max},
             {{inner.min.x, outer.min.y}, {inner.max.x, inner.min.y}},
             {{inner.min.x, inner.max.y}, {inner.max.x, outer.max.y}}}};
}

}  // namespace

std::vector<Patch> Patches(Vec2 window, const Rect& viewport) {
    std::vector<Patch> patches;
    const Rect whole{{0, 0}, window};
    const float scale = viewport.size().y / kScreenSize.y;
    const float stripe = glm::max(1.f, std::round(kPinstripeWidth * scale));
    const float spacing = glm::max(2 * stripe, std::round(kPinstripeSpacing * scale));

    // The stripes run up and down, in step from the window's middle, so that both sides mirror each other.
    const float middle = std::round(window.x / 2 - stripe / 2);
    const float first = middle - std::ceil(middle / spacing) * spacing;
    const std::array bands = Around(whole, viewport);
    if (std::ranges::all_of(bands, Empty)) return patches;
    for (const Rect& band : bands) {
        for (float x = first; x < window.x; x += spacing) {
            const Rect area = Overlap(band, {{x, 0}, {x + stripe, window.y}});
            if (!Empty(area)) patches.push_back({area, kPinstripe});
        }
    }

    for (const auto& [width, color] : {std::pair{kRimWidth, kRim}, {kPipingWidth, kPiping}}) {
        const float rim = glm::max(1.f, std::round(width * scale));
        for (const Rect& side : Around({viewport.min - rim, viewport.max + rim}, viewport)) {
            const Rect area = Overlap(whole, side);
            if (!Empty(area)) patches.push_back({area, color});
        }
    }
    return patches;
}

void Paint(Vec2 window, const Rect& viewport) {
    const std::vector<Patch> patches = Patches(window, viewport);
    if (patches.empty()) return;
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [area, color] : patches) {
        const glm::ivec2 corner = glm::round(area.min), size = glm::round(area.size());
        glScissor(corner.x, corner.y, size.x, size.y);
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace playhouse::letterbox
