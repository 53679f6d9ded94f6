#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/gles/handle.h"
#include "platform/render/sprite.h"

namespace playhouse {

/// A sprite's pixels, premultiplied, on the graphics device. Each cell of a sheet is one of its own, so that
/// no filter can reach the neighbouring cell.
class GpuPicture {
public:
    void Upload(const Sprite& sprite);

    Vec2 size() const { return levels_.empty() ? Vec2{0} : Vec2(levels_.front().size); }
    bool opaque() const { return opaque_; }
    /// The bounds of the pixels that are not clear, if there are any.
    const std::optional<Rect>& ink() const { return ink_; }
    /// A large rectangle about the middle in which every pixel is opaque. It may be empty.
    const Rect& core() const { return core_; }
    /// The same, in which every pixel is clear, such as the inside of a glass drawn in outline.
    const Rect& hole() const { return hole_; }
    /// Upright rectangles, one for each band of rows that has ink, each as wide as the ink in it and in the
    /// rows within `reach`, and widened by that. None when they would save little of the ink's bounds.
    std::vector<Rect> InkBands(float reach) const;

    /// Makes the copies halved up to `level` times that are still missing. Reading a picture back waits for
    /// whatever has been drawn, so this is best done before the frame's first drawing.
    void Prepare(int level);
    /// Binds it to the active unit, halved `level` times.
    void Bind(int level, Texture::Filter filter);

private:
    /// The picture at one size. One is chosen for a whole patch, since a software renderer is far slower at
    /// choosing for each pixel.
    struct Level {
        explicit Level(glm::ivec2 pixels);

        void Bind(GLint wantedFilter);
        void Write(const Pixels& rows, int bottom, int count);
        Pixels Read() const;

        Handle<glGenTextures, glDeleteTextures> name;
        glm::ivec2 size;
        GLint filter = 0;
    };

    std::vector<Level> levels_;
    std::optional<Rect> ink_;
    /// Of each row, its first pixel that is not clear and the one after its last.
    std::vector<glm::ivec2> inkRows_;
    Rect core_, hole_;
    bool opaque_ = false;
};

/// The pictures of the textures that have been drawn. Textures know nothing of it, so either may end first.
class GpuPictures {
public:
    GpuPictures();

    /// Uploads it if it is new or has changed. An empty sprite is white.
    GpuPicture& Of(const Sprite& sprite);
    /// Before each drawing: frees the pictures of textures that have ended and, while too many are held,
    /// those that have gone longest undrawn.
    void Sweep();

private:
    struct Uploaded {
        int revision = -1;
        long lastDrawing = 0;
        GpuPicture picture;
    };
    using Cells = std::map<std::optional<int>, Uploaded>;

    long drawing_ = 0;
    GpuPicture white_;
    std::map<std::weak_ptr<Texture>, Cells, std::owner_less<>> uploads_;
};

}  // namespace playhouse
