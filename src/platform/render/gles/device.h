#pragma once

#include <map>
#include <optional>
#include <utility>

#include "platform/core/heap.h"
#include "platform/render/gles/mesh.h"
#include "platform/render/gles/program.h"

namespace playhouse {

/// Paints draw lists with OpenGL ES 3, in the current context, which must outlive it.
class Device {
public:
    Device();

    /// Fills the window with the backdrop, and draws the list's view into the viewport.
    void Draw(const DrawList& list, const Rect& viewport, Color backdrop);
    /// `area` of the screen, pixel for pixel, with premultiplied alpha.
    Pixels DrawToPixels(const DrawList& list, const Rect& area, Color backdrop);
    /// Waits until all is drawn.
    void Finish();

private:
    void Paint(const DrawList& list, const Rect& area, const Rect& viewport, Color backdrop);
    void Apply(const Mesh::Material& material, const Affine& screenToTarget);

    std::optional<LargePages> untilFirstFrame_{std::in_place};
    Handle<glGenVertexArrays, glDeleteVertexArrays> layout_;
    Handle<glGenBuffers, glDeleteBuffers> vertices_;
    GpuPictures pictures_;
    std::map<std::pair<int, bool>, Program> programs_;  ///< By the number of stencils, and whether veiled.
};

}  // namespace playhouse
