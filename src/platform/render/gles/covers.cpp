#include "platform/render/gles/covers.h"

#include <glm/common.hpp>
#include <utility>

namespace playhouse {
namespace {

/// In square pixels: to save less than this is not worth the extra triangles.
constexpr float kWorthCutting = 100 * 100;
/// In pixels. An edge that only rounding has put short of a pixel's border is on it.
constexpr float kSlack = 0.01f;

float AreaOf(const Rect& rect) {
    const Vec2 size = glm::max(rect.size(), 0.f);
    return size.x * size.y;
}

Rect BoundsOf(const Polygon& shape) {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Polygon::Corner& corner : shape.corners()) {
        bounds = {glm::min(bounds.min, corner.at), glm::max(bounds.max, corner.at)};
    }
    return bounds;
}

/// Adds to `pieces` what lies beyond each side of the cover in turn.
void CutAround(const Rect& cover, Polygon shape, std::vector<Polygon>& pieces) {
    const Polygon outline(cover, Edge::Hard);
    const auto& corners = outline.corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i].at, along = corners[(i + 1) % corners.size()].at - from;
        Polygon beyond = shape;
        beyond.KeepLeftOf(from, -along, Edge::Hard);
        if (!beyond.empty()) pieces.push_back(std::move(beyond));
        shape.KeepLeftOf(from, along, Edge::Hard);
    }
}

}  // namespace

void Covers::Add(const Polygon& opaque) {
    if (opaque.area() < kWorthCutting) return;
    const Rect bounds = BoundsOf(opaque);
    if (AreaOf(bounds) - opaque.area() > 1) return;
    // Cuts that run between the target's pixels can leave no gap.
    rects_.push_back(
        {glm::ceil(bounds.min * zoom_ - kSlack) / zoom_, glm::floor(bounds.max * zoom_ + kSlack) / zoom_});
}

std::vector<Polygon> Covers::Uncovered(Polygon shape) const {
    std::vector<Polygon> pieces;
    if (!shape.empty()) pieces.push_back(std::move(shape));
    for (const Rect& cover : rects_) {
        for (Polygon& piece : std::exchange(pieces, {})) {
            const Rect bounds = BoundsOf(piece);
            const Rect hidden{glm::max(bounds.min, cover.min), glm::min(bounds.max, cover.max)};
            if (AreaOf(hidden) >= std::min(kWorthCutting, AreaOf(bounds))) {
                CutAround(cover, std::move(piece), pieces);
            } else {
                pieces.push_back(std::move(piece));
            }
        }
    }
    return pieces;
}

}  // namespace playhouse
