/*
 * Draws sprites, plain colours and textures as polygons cut from a rectangle. Image::Draw asks
 * PictureRect where the picture lies and FilledParts which pieces the fill amount leaves, then,
 * for a sprite with a border, cuts each piece again by every slice from NineSlices. Each piece is
 * drawn together with the rectangle in which the whole sprite would lie, so cutting never shifts
 * the picture. RawImage needs none of these steps and hands its two extra textures over as
 * stencils.
 */
#include "platform/ui/image.h"

#include <array>
#include <glm/common.hpp>

#include "platform/render/draw_list.h"

namespace playhouse {
namespace {

/// A round fill is not convex, so it is drawn as two halves.
std::vector<Polygon> Swept(const Rect& rect, float amount, bool clockwise) {
    constexpr Vec2 kUp{0, 1};
    const Polygon square({Vec2{-0.5f}, Vec2{0.5f}}, Edge::Soft);
    std::vector<Polygon> halves(amount > 0.5f ? 2 : 1, square);
    halves.front().KeepLeftOf({0, 0}, kUp, Edge::Hard);
    if (amount > 0.5f) halves.back().KeepLeftOf({0, 0}, -kUp, Edge::Hard);
    // The sweep runs anticlockwise from the top. An amount of 0.25 keeps the upper left quarter of
    // the left half; 0.75 keeps the whole left half and the lower quarter of the right one.
    halves.back().KeepLeftOf({0, 0}, -Direction(90 + 360 * amount), Edge::Soft);

    // The sweep was cut from a unit square about the origin. A negative width mirrors it, which
    // turns anticlockwise into clockwise.
    const Affine toRect = Affine::Of(rect.centre(), 0, rect.size() * Vec2(clockwise ? -1 : 1, 1));
    for (Polygon& half : halves) half = half.Mapped(toRect);
    return halves;
}

std::vector<Polygon> FilledParts(Rect rect, FillMethod method, float amount) {
    if (amount >= 1) return {Polygon(rect, Edge::Soft)};
    // A width of 200 at an amount of 0.25 has 150 unfilled, so Rightwards keeps the left 50. Draw
    // has already turned away amounts of 0 and below.
    const Vec2 unfilled = rect.size() * (1 - amount);
    switch (method) {
        case FillMethod::Rightwards: rect.max.x -= unfilled.x; break;
        case FillMethod::Leftwards: rect.min.x += unfilled.x; break;
        case FillMethod::Upwards: rect.max.y -= unfilled.y; break;
        case FillMethod::Downwards: rect.min.y += unfilled.y; break;
        case FillMethod::Clockwise: return Swept(rect, amount, true);
        case FillMethod::Anticlockwise: return Swept(rect, amount, false);
    }
    return {Polygon(rect, Edge::Soft)};
}

/// One of the nine: where it is shown, and where the whole sprite would lie if all were stretched like it.
struct Slice {
    Rect shown, whole;
};

std::vector<Slice> NineSlices(const Rect& rect, Vec2 spriteSize, Vec2 border) {
    // The middle keeps a pixel to stretch, and in too small a rectangle the borders shrink.
    const Vec2 source = glm::min(border, (spriteSize - 1.f) / 2.f);
    // A sprite 64 wide with a border of 40 gets a source border of 31.5. In a rectangle 50 wide
    // each side then shrinks to 25, and the middle column, left with no width, is skipped below.
    const Vec2 target = glm::min(source, rect.size() / 2.f);
    const std::array<Vec2, 4> from{Vec2{0}, source, spriteSize - source, spriteSize};
    const std::array<Vec2, 4> to{rect.min, rect.min + target, rect.max - target, rect.max};

    std::vector<Slice> slices;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cut{{from[column].x, from[row].y}, {from[column + 1].x, from[row + 1].y}};
            const Rect shown{{to[column].x, to[row].y}, {to[column + 1].x, to[row + 1].y}};
            // Must come before the division: a border of 0 on one axis makes the cut empty there,
            // and the shown part with it.
            if (shown.size().x <= 0 || shown.size().y <= 0) continue;
            const Vec2 stretch = shown.size() / cut.size();
            // For a sprite 64 wide with a border of 16, shown from 0 to 100, the right column is
            // cut from 48 to 64 and shown from 84 to 100. Its stretch is 1, so the whole sprite
            // would lie from 36 to 100.
            const Vec2 corner = shown.min - cut.min * stretch;
            slices.push_back({shown, {corner, corner + spriteSize * stretch}});
        }
    }
    return slices;
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    object().anchorMax = object().anchorMin;
    object().sizeDelta = sprite.size();
}

Rect Image::PictureRect() const {
    const Rect rect = object().rect();
    if (!keepAspect || !sprite) return rect;
    const Vec2 room = rect.size() / sprite.size();
    // The tighter axis decides: a sprite of 100 by 50 in a rectangle of 300 by 100 has room for 3
    // and 2, and becomes 200 by 100.
    const Vec2 size = sprite.size() * std::min(room.x, room.y);
    return {-object().pivot * size, (1.f - object().pivot) * size};
}

void Image::Draw(DrawList& list, const Affine& toWorld) {
    if (color.a <= 0 || fillAmount <= 0) return;
    const Rect rect = PictureRect();
    for (const Polygon& filled : FilledParts(rect, fillMethod, fillAmount)) {
        if (!sprite || border == Vec2{0}) {
            list.DrawPart(sprite, rect, filled, toWorld, color);
            continue;
        }
        for (const Slice& slice : NineSlices(rect, sprite.size(), border)) {
            Polygon part = filled;
            part.KeepInside(Polygon(slice.shown, Edge::Hard));
            list.DrawPart(sprite, slice.whole, part, toWorld, color);
        }
    }
}

// A setting added to Image must be added here too, or copies will have its default.
void Image::CopyTo(Object& copy) const {
    Image& twin = AddTwin<Image>(copy);
    twin.sprite = sprite;
    twin.keepAspect = keepAspect;
    twin.border = border;
    twin.fillMethod = fillMethod;
    twin.fillAmount = fillAmount;
}

void RawImage::Draw(DrawList& list, const Affine& toWorld) {
    if (!texture) return;
    std::vector<Sprite> stencils;
    if (alphaTex) stencils.emplace_back(alphaTex);
    if (maskTex) stencils.emplace_back(maskTex);
    const Rect rect = object().rect();
    list.DrawPart(texture, rect, Polygon(rect, Edge::Soft), toWorld, color, stencils);
}

void RawImage::CopyTo(Object& copy) const {
    RawImage& twin = AddTwin<RawImage>(copy);
    twin.texture = texture;
    twin.alphaTex = alphaTex;
    twin.maskTex = maskTex;
}

}  // namespace playhouse
