/*
 * Paints a draw list by building a mesh, uploading its vertices in one go and drawing batch after
 * batch. Draw aims at the window and DrawToPixels at a temporary renderbuffer that it reads back;
 * both go through Paint. The constructor binds the vertex array and buffer once, and Paint relies
 * on them staying bound.
 */
#include "platform/render/gles/device.h"

#include <cstddef>

namespace playhouse {
namespace {

void DescribeAttribute(GLuint index, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex),
                          // GL takes an offset into the bound buffer in the guise of a pointer.
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void Bind(int unit, const Mesh::Layer& layer) {
    glActiveTexture(GL_TEXTURE0 + unit);
    layer.picture->Bind(layer.level, layer.filter);
}

}  // namespace

Device::Device() {
    glBindVertexArray(layout_);
    // Must be bound before the attributes are described, as each records the buffer bound at that
    // moment.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    DescribeAttribute(0, 2, offsetof(Mesh::Vertex, place));
    DescribeAttribute(1, 2, offsetof(Mesh::Vertex, placeInPicture));
    DescribeAttribute(2, 4, offsetof(Mesh::Vertex, tint));
    // Colours are premultiplied, so the source is added whole: half-clear white over white gives
    // 0.5 + 0.5 * 1 = 1.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Device::Draw(const DrawList& list, const Rect& viewport, Color backdrop) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Paint(list, list.view(), viewport, backdrop);
}

Pixels Device::DrawToPixels(const DrawList& list, const Rect& area, Color backdrop) {
    const glm::ivec2 size = area.size();
    Pixels pixels(size.x, size.y);
    // Sizes are truncated, so an area 0.5 pixels wide ends here.
    if (pixels.empty()) return pixels;

    const Handle<glGenRenderbuffers, glDeleteRenderbuffers> storage;
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    const Handle<glGenFramebuffers, glDeleteFramebuffers> target;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);

    Paint(list, area, {{0, 0}, size}, backdrop);
    // Paint may have read a picture back to halve it, which binds another read framebuffer and
    // deletes it, leaving the window's as the source.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.all().data());
    return pixels;
}

void Device::Finish() {
    glFinish();
}

void Device::Paint(const DrawList& list, const Rect& area, const Rect& viewport, Color backdrop) {
    // Comes before the mesh, since it may free pictures and starts the count by which those used
    // next are marked as seen.
    pictures_.Sweep();
    const Mesh mesh(list, pictures_, viewport.size().y / area.size().y);
    const std::vector<Mesh::Vertex> vertices = mesh.vertices();
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);

    const glm::ivec2 corner = viewport.min, size = viewport.size();
    glViewport(corner.x, corner.y, size.x, size.y);
    glClearColor(backdrop.r, backdrop.g, backdrop.b, backdrop.a);
    // Clearing ignores the viewport, so the borders around it get the backdrop too.
    glClear(GL_COLOR_BUFFER_BIT);

    // Maps the area to OpenGL's range of -1 to 1: for an area from 0 to 1280, x = 640 becomes 0
    // and 1280 becomes 1.
    const Affine screenToTarget = Affine::Of(area.centre(), 0, area.size() / 2.f).Inverse();
    int first = 0;
    for (const Mesh::Batch& batch : mesh.batches()) {
        Apply(batch.material, screenToTarget);
        const int count = static_cast<int>(batch.vertices.size());
        glDrawArrays(GL_TRIANGLES, first, count);
        // Batches lie end to end in the buffer: counts of 6, 12 and 3 start at 0, 6 and 18.
        first += count;
    }
    untilFirstFrame_.reset();
}

void Device::Apply(const Mesh::Material& material, const Affine& screenToTarget) {
    const int stencilCount = static_cast<int>(material.stencils.size());
    const bool veiled = material.veil.a > 0;
    // A program is built the first time its pair of stencil count and veil turns up, then reused.
    const Program& program =
        programs_.try_emplace({stencilCount, veiled}, stencilCount, veiled).first->second;
    program.Use(screenToTarget);
    if (veiled) program.Veil(material.veil);
    Bind(0, material.picture);
    for (int i = 0; i < stencilCount; ++i) {
        // Unit 0 holds the picture, so stencil i goes to unit i + 1.
        Bind(i + 1, material.stencils[i].layer);
        program.PlaceStencil(i, material.stencils[i].fromScreen);
    }
    material.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
}

}  // namespace playhouse
