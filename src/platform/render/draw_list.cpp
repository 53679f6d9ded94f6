/*
 * Turns drawing calls into a flat list of patches in screen pixels. Each call is faded, mapped to
 * the screen and cut against every opening, giving up to one patch for each. Faded and Masked
 * change that state around a callback and then restore it, so groups nest.
 */
#include "platform/render/draw_list.h"

#include <utility>

namespace playhouse {
namespace {

/// Anything fainter changes no pixel.
constexpr float kFaintest = 0.5f / 255;
/// In square pixels.
constexpr float kSmallest = 0.01f;

}  // namespace

DrawList::DrawList(Vec2 centre, const Rect& view)
    : view_(view),
      worldToScreen_(Affine::Of(kScreenSize / 2.f - centre * kPixelsPerUnit, 0, Vec2{kPixelsPerUnit})),
      openings_{{.shape = Polygon(view, Edge::Hard)}} {}

void DrawList::Draw(const Sprite& sprite, const Rect& rect, const Affine& toWorld, Color tint) {
    DrawPart(sprite, rect, Polygon(rect, Edge::Soft), toWorld, tint);
}

void DrawList::DrawPart(const Sprite& sprite, const Rect& rect, const Polygon& part, const Affine& toWorld,
                        Color tint, const std::vector<Sprite>& stencils) {
    const float alpha = Clamp01(tint.a) * alpha_;
    if (alpha < kFaintest) return;
    const Affine toScreen = worldToScreen_ * toWorld;
    const Polygon shape = part.Mapped(toScreen);
    // Written as a negation so that an area that is not a number is dropped too.
    if (!(shape.area() > kSmallest)) return;

    const Affine placement = toScreen * Affine::Of(rect.min, 0, rect.size());
    for (const Patch& opening : openings_) {
        // A tint of 0.8 in a group faded to 0.5, through a mask patch of 0.5, ends at 0.2.
        Patch patch{shape, {sprite, placement}, tint.WithAlpha(alpha * opening.tint.a)};
        patch.shape.KeepInside(opening.shape);
        if (patch.shape.empty()) continue;
        patch.stencils = opening.stencils;
        if (opening.picture.sprite) patch.stencils.push_back(opening.picture);
        for (const Sprite& stencil : stencils) patch.stencils.push_back({stencil, placement});
        patches_.push_back(std::move(patch));
    }
}

void DrawList::Faded(float alpha, const std::function<void()>& content) {
    const float outer = std::exchange(alpha_, alpha_ * Clamp01(alpha));
    if (alpha_ >= kFaintest) content();
    alpha_ = outer;
}

void DrawList::Masked(const std::function<void()>& mask, const std::function<void()>& content) {
    std::vector<Patch> drawn = std::exchange(patches_, {});
    // The mask is drawn unfaded, because the content already carries the group's alpha; at 0.5 it
    // would otherwise show at 0.25.
    const float alpha = std::exchange(alpha_, 1);
    mask();
    alpha_ = alpha;
    // The inner exchange puts the earlier patches back and yields the mask's, which become the
    // openings. They were cut to the outer openings, so nested masks combine.
    std::vector<Patch> outer = std::exchange(openings_, std::exchange(patches_, std::move(drawn)));
    if (!openings_.empty()) content();
    openings_ = std::move(outer);
}

}  // namespace playhouse
