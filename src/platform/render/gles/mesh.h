#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gles/covers.h"
#include "platform/render/gles/gpu_picture.h"

namespace playhouse {

/// A draw list as triangles in batches, less everything that would change no pixel.
class Mesh {
public:
    struct Vertex {
        Vec2 place;
        Vec2 placeInPicture;
        Color tint;  ///< Premultiplied.
    };

    struct Layer {
        GpuPicture* picture;
        int level;
        Texture::Filter filter;

        bool operator==(const Layer&) const = default;
    };

    struct Stencil {
        Layer layer;
        Affine fromScreen;

        bool operator==(const Stencil&) const = default;
    };

    /// What triangles must share to be drawn in one call.
    struct Material {
        Layer picture;
        std::vector<Stencil> stencils;
        /// Premultiplied: the washes in front of it that cover the whole view, which it is drawn as seen
        /// through. They are not drawn themselves.
        Color veil{0, 0, 0, 0};
        bool blended = true;

        bool operator==(const Material&) const = default;
    };

    struct Batch {
        Material material;
        std::vector<Vertex> vertices;
        std::vector<Rect> bounds;  ///< Of each patch in it.
    };

    /// `zoom` is the number of the target's pixels to one of the screen's.
    Mesh(const DrawList& list, GpuPictures& pictures, float zoom);

    /// Those of each batch in turn.
    std::vector<Vertex> vertices() const;
    const std::vector<Batch>& batches() const { return batches_; }

private:
    /// A patch, cut down to what shows of it.
    struct Visible {
        const Patch* patch;
        Material material;
        std::vector<Polygon> pieces;
    };

    bool IsOpaque(const Patch& patch);
    /// Also cuts off what the sprite leaves clear.
    Layer Prepare(const PlacedSprite& placed, Polygon& shape);
    /// The pieces of a shape worth drawing with its picture.
    std::vector<Polygon> Inked(const Polygon& shape, const Affine& toScreen, const Layer& layer) const;
    /// Is given the patches from the front to the back.
    Visible Cull(const Patch& patch, Covers& covers);
    void Add(const Patch& patch, Material material, const Polygon& shape);
    void AddFringes(const Polygon& shape, const std::vector<Vertex>& corners,
                    std::vector<Vertex>& triangles) const;
    Batch& BatchFor(Material material, const Rect& bounds);

    GpuPictures& pictures_;
    float zoom_;
    std::vector<Batch> batches_;
};

}  // namespace playhouse
