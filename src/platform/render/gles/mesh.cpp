#include "platform/render/gles/mesh.h"

#include <algorithm>

namespace playhouse {
namespace {

/// A picture is drawn from a halved copy once it is shown at less than this share of its size.
constexpr float kHalveBelow = 0.48f;
/// In pixels: an edge that strays less than this from a row or column needs no smoothing.
constexpr float kStraight = 0.05f;

Color Premultiplied(Color tint) {
    return Color{Clamp01(tint.r), Clamp01(tint.g), Clamp01(tint.b), 1} * tint.a;
}

int LevelFor(Vec2 shownSize, Vec2 size) {
    int level = 0;
    for (; shownSize.x < size.x * kHalveBelow && shownSize.y < size.y * kHalveBelow; size /= 2) {
        if (size.x < 2 || size.y < 2) break;
        ++level;
    }
    return level;
}

}  // namespace

Mesh::Mesh(const DrawList& list, GpuPictures& pictures, float zoom) : pictures_(pictures), zoom_(zoom) {
    const std::span patches = list.patches();
    const float wholeView = list.view().size().x * list.view().size().y;
    const auto hidesAll = [&](const Patch& patch) {
        return patch.shape.area() > wholeView - 1 && IsOpaque(patch);
    };

    std::size_t first = patches.size();
    while (first > 0 && !hidesAll(patches[--first])) continue;
    for (const Patch& patch : patches.subspan(first)) Add(patch);
}

bool Mesh::IsOpaque(const Patch& patch) {
    const auto opaque = [&](const PlacedSprite& placed) { return pictures_.Of(placed.sprite).opaque(); };
    return patch.tint.a >= 1 && opaque(patch.picture) && std::ranges::all_of(patch.stencils, opaque);
}

Mesh::Layer Mesh::Prepare(const PlacedSprite& placed, Polygon& shape) {
    GpuPicture& picture = pictures_.Of(placed.sprite);
    const auto filter = placed.sprite ? placed.sprite.texture()->filter : Texture::Filter::Smooth;
    const Vec2 shownSize = Vec2(Length(placed.toScreen.x), Length(placed.toScreen.y)) * zoom_;
    const int level = filter == Texture::Filter::Smooth ? LevelFor(shownSize, picture.size()) : 0;

    if (const std::optional<Rect>& ink = picture.ink(); !ink) {
        shape = Polygon({}, Edge::Hard);
    } else if (!picture.opaque()) {
        const float blur = static_cast<float>((2 << level) - 1);  // How far the filter spreads a pixel.
        const Rect bounds{(ink->min - blur) / picture.size(), (ink->max + blur) / picture.size()};
        shape.KeepInside(Polygon(bounds, Edge::Hard).Mapped(placed.toScreen));
    }
    return {&picture, level, filter};
}

void Mesh::Add(const Patch& patch) {
    Polygon shape = patch.shape;
    Material material{Prepare(patch.picture, shape)};
    for (const PlacedSprite& stencil : patch.stencils) {
        const Layer layer = Prepare(stencil, shape);
        if (!layer.picture->opaque()) material.stencils.push_back({layer, stencil.toScreen.Inverse()});
    }
    if (shape.empty()) return;

    const Affine toPicture = patch.picture.toScreen.Inverse();
    std::vector<Vertex> corners;
    for (const Polygon::Corner& corner : shape.corners()) {
        corners.push_back({corner.at, toPicture * corner.at, Premultiplied(patch.tint)});
    }
    const std::size_t start = vertices_.size();
    for (std::size_t i = 2; i < corners.size(); ++i) {
        vertices_.insert(vertices_.end(), {corners[0], corners[i - 1], corners[i]});
    }
    const std::size_t withoutFringes = vertices_.size();
    AddFringes(shape, corners);
    material.blended = vertices_.size() > withoutFringes || !IsOpaque(patch);

    if (batches_.empty() || batches_.back().material != material) batches_.push_back({std::move(material)});
    batches_.back().vertexCount += static_cast<int>(vertices_.size() - start);
}

// A strip of one pixel that fades outwards takes the steps out of a slanted edge.
void Mesh::AddFringes(const Polygon& shape, const std::vector<Vertex>& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vertex& from = corners[i];
        const Vertex& to = corners[(i + 1) % corners.size()];
        const Vec2 along = to.place - from.place;
        const bool slanted = std::abs(along.x) > kStraight && std::abs(along.y) > kStraight;
        if (!slanted || shape.corners()[i].edge == Edge::Hard) continue;

        const Vec2 outwards = Vec2(along.y, -along.x) / (Length(along) * zoom_);
        const auto faded = [&](const Vertex& inner) {
            return Vertex{inner.place + outwards, inner.placeInPicture, {0, 0, 0, 0}};
        };
        vertices_.insert(vertices_.end(), {from, faded(from), faded(to), from, faded(to), to});
    }
}

}  // namespace playhouse
