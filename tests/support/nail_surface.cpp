/*
 * Finds the nail once, in the bare picture, as a grid of sample places, then answers each question
 * by comparing those places in a later picture with the bare one. Both pictures must therefore
 * show the nail at the same spot.
 */
#include "tests/support/nail_surface.h"

namespace playhouse::nails {
namespace {

/// The bare nail's pink and white, and not its rim, the finger or the polish.
bool Pale(Rgba pixel) {
    constexpr std::uint8_t kPale = 150;
    return std::min({pixel.r, pixel.g, pixel.b}) > kPale;
}

}  // namespace

NailSurface::NailSurface(Pixels bare, Vec2 on) : bare_(std::move(bare)) {
    const int width = bare_.width();
    std::vector<bool> reached(static_cast<std::size_t>(width) * bare_.height());
    std::vector<std::pair<int, int>> open{{static_cast<int>(on.x), static_cast<int>(on.y)}};
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        // A pixel can be queued by several neighbours, so it is checked when taken out. Contains
        // comes first because it guards the index into `reached`.
        if (!bare_.Contains(x, y) || reached[y * width + x] || !Pale(bare_.At(x, y))) continue;
        reached[y * width + x] = true;
        // The fill passes through each pale pixel but keeps only multiples of kStep: (6, 9) is
        // kept, (7, 9) is not.
        if (x % kStep == 0 && y % kStep == 0) places_.emplace_back(x, y);
        open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
}

bool NailSurface::LooksBare(const Pixels& now, Vec2 place) const {
    constexpr float kUnchanged = 0.06f;
    return Near(ToColor(bare_.At(place.x, place.y)), kUnchanged)(now.At(place.x, place.y));
}

float NailSurface::ShareBare(const Pixels& now) const {
    if (places_.empty()) return 0;
    const auto bare = std::ranges::count_if(places_, [&](Vec2 place) { return LooksBare(now, place); });
    return static_cast<float>(bare) / places_.size();
}

Vec2 NailSurface::HighestBare(const Pixels& now) const {
    std::optional<Vec2> highest;
    for (const Vec2 place : places_) {
        // A larger y is higher on the screen.
        if (LooksBare(now, place) && (!highest || place.y > highest->y)) highest = place;
    }
    return highest.value();
}

std::pair<float, float> NailSurface::Across(float y) const {
    float left = kScreenSize.x, right = 0;
    for (const Vec2 place : places_) {
        // Exact comparison works for a `y` taken from a sample place. A row without any gives left
        // = screen width and right = 0.
        if (place.y != y) continue;
        left = std::min(left, place.x);
        right = std::max(right, place.x);
    }
    return {left, right};
}

}  // namespace playhouse::nails
