#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/render/gles/handle.h"
#include "platform/render/sprite.h"

namespace playhouse {

/// A sprite's pixels, premultiplied, on the graphics device. Each cell of a sheet is one of its own, so that
/// no filter can reach the neighbouring cell.
class GpuPicture {
public:
    void Upload(const Pixels& pixels, const Rect& area);

    Vec2 size() const { return size_; }
    bool opaque() const { return opaque_; }
    /// The bounds of the pixels that are not clear, if there are any.
    const std::optional<Rect>& ink() const { return ink_; }

    /// Binds it to the active unit, halved `level` times. The halved copies are made when first asked for.
    void Bind(int level, Texture::Filter filter);

private:
    void Sample(int level, GLint filter);

    Handle<glGenTextures, glDeleteTextures> name_;
    glm::ivec2 size_{0};
    std::optional<Rect> ink_;
    bool opaque_ = false;
    bool hasLevels_ = false;
    int level_ = 0;
    GLint filter_ = 0;
};

/// The pictures of the textures that have been drawn. Textures know nothing of it, so either may end first.
class GpuPictures {
public:
    GpuPictures();

    /// Uploads it if it is new or has changed. An empty sprite is white.
    GpuPicture& Of(const Sprite& sprite);
    /// Frees the pictures of textures that have ended.
    void Sweep();

private:
    struct Uploads {
        int revision = -1;
        std::map<std::optional<int>, GpuPicture> byCell;
    };

    GpuPicture white_;
    std::map<std::weak_ptr<Texture>, Uploads, std::owner_less<>> uploads_;
};

}  // namespace playhouse
