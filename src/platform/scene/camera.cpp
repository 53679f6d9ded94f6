/*
 * Converts between screen pixels and world points, and takes pictures of what a camera sees. The
 * members work from their own object's position, while the free functions look up the main camera
 * on each call. An ink capture is drawn, searched for its inked bounds, cut to them, and then
 * placed back in screen coordinates.
 */
#include "platform/scene/camera.h"

#include <algorithm>
#include <glm/common.hpp>
#include <optional>

#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace playhouse {
namespace {

// The middle of the screen maps to `centre`. Project is the exact inverse, so the two must change
// together.
Vec2 Unproject(Vec2 pixel, Vec2 centre) {
    return centre + (pixel - kScreenSize / 2.f) / kPixelsPerUnit;
}

Vec2 Project(Vec2 point, Vec2 centre) {
    return (point - centre) * kPixelsPerUnit + kScreenSize / 2.f;
}

/// Enough for a smooth filter, even at half the size, to fade the edge out as it would on the whole screen.
constexpr int kInkBorder = 4;

/// The columns and rows that hold ink, widened by the border and out to even pixels.
std::optional<Rect> InkArea(const Pixels& pixels) {
    // The corners start crossed over, so the first inked row sets both. Without ink, high.x stays
    // 0.
    glm::ivec2 low{pixels.width(), pixels.height()}, high{0, 0};
    const auto inked = [](Rgba pixel) { return pixel.a != 0; };
    for (int y = 0; y < pixels.height(); ++y) {
        const auto row = pixels.Row(y);
        const auto first = std::ranges::find_if(row, inked);
        if (first == row.end()) continue;
        // The base of a reverse iterator lies one past the pixel it found, so `end` is exclusive,
        // as y + 1 is.
        const auto end = std::find_if(row.rbegin(), row.rend(), inked).base();
        low = glm::min(low, glm::ivec2(first - row.begin(), y));
        high = glm::max(high, glm::ivec2(end - row.begin(), y + 1));
    }
    if (high.x == 0) return {};
    const auto even = [](glm::ivec2 corner) { return corner / 2 * 2; };
    low = even(glm::max(low - kInkBorder, 0));
    // Adding 1 before rounding down rounds up: a high of 21 becomes 26, and a low of 13 becomes 8.
    high = glm::min(even(high + kInkBorder + 1), glm::ivec2(pixels.width(), pixels.height()));
    return Rect{Vec2(low), Vec2(high)};
}

// The area must lie inside `whole` and on whole pixels, as InkArea's result does.
Pixels Cut(const Pixels& whole, const Rect& area) {
    const glm::ivec2 corner(area.min), size(area.size());
    Pixels part(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        std::ranges::copy(whole.Row(corner.y + y).subspan(corner.x, size.x), part.Row(y).begin());
    }
    return part;
}

Vec2 CentreOfView() {
    const Ref<Camera> camera = MainCamera();
    return camera ? camera->object().position() : Vec2{0};
}

}  // namespace

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return Unproject(pixel, object().position());
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return Project(point, object().position());
}

TextureRef Camera::Capture(Rect area) const {
    return Texture::Make(Screen().Capture(object().position(), area));
}

Snapshot Camera::CaptureInk() const {
    // Widened so that the ink's border, out to even pixels, is within what is drawn.
    constexpr float kDrawnMargin = kInkBorder + 2;
    const auto [drawn, drawnArea] = Screen().CaptureDrawn(object().position(), kDrawnMargin);
    const std::optional<Rect> area = InkArea(drawn);
    if (!area) return {};
    // InkArea counts from the corner of the drawn part, so that corner is added to get screen
    // pixels.
    return {Texture::Make(Cut(drawn, *area)), {area->min + drawnArea.min, area->max + drawnArea.min}};
}

// Looks only at the root's own children, and the first active one with the tag decides, even if it
// has no Camera.
Ref<Camera> MainCamera() {
    for (const auto& object : Objects().root().childList()) {
        if (object->tag == Camera::kMainTag && object->activeSelf()) return object->Get<Camera>();
    }
    return {};
}

Vec2 ScreenToWorld(Vec2 pixel) {
    return Unproject(pixel, CentreOfView());
}

Vec2 WorldToScreen(Vec2 point) {
    return Project(point, CentreOfView());
}

void SceneMessage(std::string_view name, const Argument& argument, Receiver receiver) {
    // With a camera, Object::Send reports a missing answer itself.
    if (const Ref<Camera> camera = MainCamera()) {
        camera->object().Send(name, argument, receiver);
    } else if (receiver == Receiver::Required) {
        Logs().Fault(fmt::format("There is no main camera to answer \"{}\"", name));
    }
}

}  // namespace playhouse
