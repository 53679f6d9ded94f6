#include "platform/render/gles/covers.h"

#include <algorithm>
#include <glm/common.hpp>
#include <iterator>
#include <utility>

namespace playhouse {
namespace {

/// In pixels. An edge that only rounding has put short of a pixel's border is on it.
constexpr float kSlack = 0.01f;

float AreaOf(const Rect& rect) {
    const Vec2 size = glm::max(rect.size(), 0.f);
    return size.x * size.y;
}

}  // namespace

void Covers::Add(const Polygon& opaque) {
    if (opaque.area() < kWorthCutting || !opaque.upright()) return;
    const Rect bounds = opaque.bounds();
    // Cuts that run between the target's pixels can leave no gap.
    rects_.push_back(
        {glm::ceil(bounds.min * zoom_ - kSlack) / zoom_, glm::floor(bounds.max * zoom_ + kSlack) / zoom_});
}

std::vector<Polygon> Covers::Uncovered(Polygon shape) const {
    std::vector<Polygon> pieces;
    if (!shape.empty()) pieces.push_back(std::move(shape));
    for (const Rect& cover : rects_) {
        for (Polygon& piece : std::exchange(pieces, {})) {
            const Rect bounds = piece.bounds();
            const Rect hidden{glm::max(bounds.min, cover.min), glm::min(bounds.max, cover.max)};
            if (AreaOf(hidden) >= std::min(kWorthCutting, AreaOf(bounds))) {
                std::ranges::move(piece.Around(Polygon(cover, Edge::Hard)), std::back_inserter(pieces));
            } else {
                pieces.push_back(std::move(piece));
            }
        }
    }
    return pieces;
}

}  // namespace playhouse
