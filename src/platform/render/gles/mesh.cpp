#include "platform/render/gles/mesh.h"

#include <algorithm>
#include <glm/common.hpp>
#include <iterator>

#include "platform/core/backwards.h"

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

/// How far the filter spreads a pixel.
float BlurAt(int level) {
    return static_cast<float>((2 << level) - 1);
}

/// Where a part of a picture, grown by a margin, is on the screen. Both are in the picture's pixels.
Polygon Placed(const Rect& part, float margin, const GpuPicture& picture, const Affine& toScreen) {
    const Rect share{(part.min - margin) / picture.size(), (part.max + margin) / picture.size()};
    return Polygon(share, Edge::Hard).Mapped(toScreen);
}

/// An upright map without what rounding has left of a turn, so that each row of a picture lands on the same
/// line of the screen, wherever along it.
Affine Squared(Affine map) {
    const bool turned = std::abs(map.x.x) < std::abs(map.x.y);
    (turned ? map.x.x : map.x.y) = 0;
    (turned ? map.y.y : map.y.x) = 0;
    return map;
}

Rect BoundsOf(std::span<const Mesh::Vertex> vertices) {
    Rect bounds{vertices.front().place, vertices.front().place};
    for (const Mesh::Vertex& vertex : vertices) {
        bounds = {glm::min(bounds.min, vertex.place), glm::max(bounds.max, vertex.place)};
    }
    return bounds;
}

}  // namespace

Mesh::Mesh(const DrawList& list, GpuPictures& pictures, float zoom) : pictures_(pictures), zoom_(zoom) {
    const std::span patches = list.patches();
    const float wholeView = list.view().size().x * list.view().size().y;
    const auto fillsView = [&](const Patch& patch) { return patch.shape.area() > wholeView - 1; };
    const auto hidesAll = [&](const Patch& patch) { return fillsView(patch) && IsOpaque(patch); };
    const auto isWash = [&](const Patch& patch) {
        return fillsView(patch) && !patch.picture.sprite && patch.stencils.empty() && patch.tint.a < 1;
    };
    // A wash over the whole view, such as the dimming behind a popup, costs as much as a bare frame. Over an
    // opaque ground, each patch behind it drawn as seen through it gives the same pixels, and the wash is
    // left out.
    const bool grounded = std::ranges::any_of(Backwards(patches), hidesAll);

    Covers covers(zoom);
    Color veil{0, 0, 0, 0};
    std::vector<Visible> visible;
    for (const Patch& patch : Backwards(patches)) {
        if (grounded && isWash(patch)) {
            veil = veil + Premultiplied(patch.tint) * (1 - veil.a);
            continue;
        }
        visible.push_back(Cull(patch, covers));
        visible.back().material.veil = veil;
        if (hidesAll(patch)) break;  // The pictures behind it need not even be loaded.
    }
    for (const auto& [patch, material, pieces] : Backwards(visible)) {
        for (const Polygon& piece : pieces) Add(*patch, material, piece);
    }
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
        shape.KeepInside(Placed(*ink, BlurAt(level), picture, placed.toScreen));
    }
    return {&picture, level, filter};
}

Mesh::Visible Mesh::Cull(const Patch& patch, Covers& covers) {
    Polygon shape = patch.shape;
    Material material{Prepare(patch.picture, shape)};
    for (const PlacedSprite& stencil : patch.stencils) {
        const Layer layer = Prepare(stencil, shape);
        if (!layer.picture->opaque()) material.stencils.push_back({layer, stencil.toScreen.Inverse()});
    }
    std::vector<Polygon> pieces;
    for (Polygon& inked : Inked(shape, patch.picture.toScreen, material.picture)) {
        std::ranges::move(covers.Uncovered(std::move(inked)), std::back_inserter(pieces));
    }
    const GpuPicture& picture = *material.picture.picture;
    const float blur = BlurAt(material.picture.level);
    if (patch.tint.a >= 1 && material.stencils.empty() && !pieces.empty()) {
        if (!picture.opaque())
            shape.KeepInside(Placed(picture.core(), -blur, picture, patch.picture.toScreen));
        covers.Add(shape);
    }
    return {&patch, std::move(material), std::move(pieces)};
}

// Drawing a clear pixel changes nothing, but costs as much as any other. Only an upright picture is cut, so
// that the seams between its pieces can run between the target's pixels, where they leave no gap and draw no
// pixel twice.
std::vector<Polygon> Mesh::Inked(const Polygon& shape, const Affine& toScreen, const Layer& layer) const {
    const GpuPicture& picture = *layer.picture;
    if (picture.opaque() || !Placed({{0, 0}, picture.size()}, 0, picture, toScreen).upright()) return {shape};

    const float blur = BlurAt(layer.level);
    const Affine fromPixels = Squared(toScreen) * Affine::Of(Vec2{0}, 0, 1.f / picture.size());
    const int across = fromPixels.y.y != 0 ? 1 : 0;  // The axis of the screen along which rows follow.
    // The row nearest to one that lies between the target's pixels, up to half of one away.
    const auto seam = [&](float row) {
        const float at = fromPixels.origin[across] + row * fromPixels.y[across];
        return (std::round(at * zoom_) / zoom_ - fromPixels.origin[across]) / fromPixels.y[across];
    };
    const float halfPixel = 0.5f / (zoom_ * std::abs(fromPixels.y[across]));
    std::vector<Rect> bands = picture.InkBands(blur + halfPixel);
    for (std::size_t i = 1; i < bands.size(); ++i) {
        if (bands[i - 1].max.y == bands[i].min.y) bands[i - 1].max.y = bands[i].min.y = seam(bands[i].min.y);
    }
    const Rect hole = Placed(picture.hole(), -blur, picture, Squared(toScreen)).bounds();
    const Polygon clear({glm::ceil(hole.min * zoom_) / zoom_, glm::floor(hole.max * zoom_) / zoom_},
                        Edge::Hard);
    if (bands.empty() && clear.area() < kWorthCutting) return {shape};
    if (bands.empty()) bands.push_back({{0, 0}, picture.size()});
    std::vector<Polygon> pieces;
    for (const Rect& band : bands) {
        Polygon piece = shape;
        piece.KeepInside(Polygon(band, Edge::Hard).Mapped(fromPixels));
        if (clear.area() < kWorthCutting) {
            if (!piece.empty()) pieces.push_back(std::move(piece));
        } else {
            std::ranges::move(piece.Around(clear), std::back_inserter(pieces));
        }
    }
    return pieces;
}

void Mesh::Add(const Patch& patch, Material material, const Polygon& shape) {
    // While nothing has been drawn yet.
    material.picture.picture->Prepare(material.picture.level);
    for (const Stencil& stencil : material.stencils) stencil.layer.picture->Prepare(stencil.layer.level);
    const Affine toPicture = patch.picture.toScreen.Inverse();
    std::vector<Vertex> corners;
    for (const Polygon::Corner& corner : shape.corners()) {
        corners.push_back({corner.at, toPicture * corner.at, Premultiplied(patch.tint)});
    }
    std::vector<Vertex> triangles;
    AddFringes(shape, corners, triangles);
    material.blended = !triangles.empty() || !IsOpaque(patch);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        triangles.insert(triangles.end(), {corners[0], corners[i - 1], corners[i]});
    }

    const Rect bounds = BoundsOf(triangles);
    Batch& batch = BatchFor(std::move(material), bounds);
    batch.vertices.insert(batch.vertices.end(), triangles.begin(), triangles.end());
    batch.bounds.push_back(bounds);
}

// A patch may join an earlier batch if it touches nothing drawn since. Confetti and trays take few calls so.
Mesh::Batch& Mesh::BatchFor(Material material, const Rect& bounds) {
    const auto touches = [&](const Rect& other) {
        return other.min.x < bounds.max.x && bounds.min.x < other.max.x && other.min.y < bounds.max.y &&
               bounds.min.y < other.max.y;
    };
    for (Batch& batch : Backwards(batches_)) {
        if (batch.material == material) return batch;
        if (std::ranges::any_of(batch.bounds, touches)) break;
    }
    return batches_.emplace_back(Batch{std::move(material)});
}

std::vector<Mesh::Vertex> Mesh::vertices() const {
    std::vector<Vertex> all;
    for (const Batch& batch : batches_) all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
    return all;
}

// A strip of one pixel that fades outwards takes the steps out of a slanted edge.
void Mesh::AddFringes(const Polygon& shape, const std::vector<Vertex>& corners,
                      std::vector<Vertex>& triangles) const {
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
        triangles.insert(triangles.end(), {from, faded(from), faded(to), from, faded(to), to});
    }
}

}  // namespace playhouse
