#pragma once

#include <functional>
#include <vector>

#include "platform/render/polygon.h"
#include "platform/render/sprite.h"

namespace playhouse {

/// A sprite in its place on the screen.
struct PlacedSprite {
    Sprite sprite;
    Affine toScreen;  ///< From the unit square.
};

/// One patch of the screen to paint, already cut to the view and to the outlines of its masks.
struct Patch {
    Polygon shape;
    PlacedSprite picture;
    Color tint;
    /// Each multiplies the picture's alpha by its own.
    std::vector<PlacedSprite> stencils;
};

/// What a graphic draws with. It already knows the camera, the masks and the fading of the groups above.
class DrawList {
public:
    /// For `view`, in screen pixels, of a camera at `centre`.
    DrawList(Vec2 centre, const Rect& view);

    /// Stretches a sprite over `rect`, which `toWorld` places. An empty sprite fills it with the tint.
    void Draw(const Sprite& sprite, const Rect& rect, const Affine& toWorld, Color tint);
    /// The same, but only `part` of the rectangle, and only through `stencils` stretched like the sprite.
    void DrawPart(const Sprite& sprite, const Rect& rect, const Polygon& part, const Affine& toWorld,
                  Color tint, const std::vector<Sprite>& stencils = {});

    /// Fades whatever `content` draws.
    void Faded(float alpha, const std::function<void()>& content);
    /// Shows what `content` draws only through what `mask` draws, which is itself not shown.
    void Masked(const std::function<void()>& mask, const std::function<void()>& content);

    /// From the back to the front.
    const std::vector<Patch>& patches() const { return patches_; }
    const Rect& view() const { return view_; }

private:
    Rect view_;
    Affine worldToScreen_;
    float alpha_ = 1;
    /// Where drawing shows: the whole view, or the patches of the innermost mask.
    std::vector<Patch> openings_;
    std::vector<Patch> patches_;
};

}  // namespace playhouse
