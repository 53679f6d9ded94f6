/*
 * Gathers the canvases into draw lists and has the device draw them, either for the window or into
 * pixels in memory. The window and the device are made on first use and then kept. Opaque views
 * are drawn over the backdrop. Captures are drawn over nothing instead, and their colours are then
 * divided by alpha, because `Pixels` holds straight alpha.
 */
#include "platform/render/renderer.h"

#include <glm/common.hpp>

#include "platform/render/gles/device.h"
#include "platform/render/gles/letterbox.h"
#include "platform/scene/camera.h"
#include "platform/ui/canvas_drawing.h"
#include "platform/window/window.h"

namespace playhouse {
namespace {

/// Behind the canvases, and beside them in a window of another shape.
constexpr Color kBackdrop = Rgb(0x5B2A63);
constexpr Color kNothing{0, 0, 0, 0};
constexpr Rect kWholeScreen{{0, 0}, kScreenSize};

DrawList ViewFrom(Vec2 centre, const Rect& area, const GraphicTest& shown = {}) {
    // The view stops at the screen's edges, even when the area asked for reaches past them.
    DrawList list(centre, {glm::max(area.min, kWholeScreen.min), glm::min(area.max, kWholeScreen.max)});
    DrawCanvases(list, shown);
    return list;
}

DrawList MainView(const GraphicTest& shown = {}) {
    return ViewFrom(ScreenToWorld(kWholeScreen.centre()), kWholeScreen, shown);
}

// Turns premultiplied colours into straight ones, rounding to the nearest: 64 at alpha 128 becomes
// (64 * 255 + 64) / 128 = 128.
void Unpremultiply(Pixels& pixels) {
    for (Rgba& pixel : pixels.all()) {
        const int alpha = pixel.a;
        // An alpha of 0 would divide by zero, and one of 255 changes nothing.
        if (alpha == 0 || alpha == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = std::min(255, (*channel * 255 + alpha / 2) / alpha);
        }
    }
}

/// Around every patch of the list, widened by `margin` and out to even pixels, within its view.
Rect DrawnArea(const DrawList& list, float margin) {
    // Starts inside out, so a list without patches fails the check below and gives an empty area.
    Vec2 low = list.view().max, high = list.view().min;
    for (const Patch& patch : list.patches()) {
        for (const Polygon::Corner& corner : patch.shape.corners()) {
            low = glm::min(low, corner.at);
            high = glm::max(high, corner.at);
        }
    }
    if (low.x >= high.x || low.y >= high.y) return {};
    // With a margin of 1, a low side at 5.3 moves to 2 * floor(2.15) = 4, and a high side at 5.3
    // to 2 * ceil(3.15) = 8.
    low = glm::max(2.f * glm::floor((low - margin) / 2.f), list.view().min);
    high = glm::min(2.f * glm::ceil((high + margin) / 2.f), list.view().max);
    return {low, high};
}

}  // namespace

Renderer::Renderer(bool onDesktop) : onDesktop_(onDesktop) {}
// Defined here because the header only declares `Window` and `Device`. Members are destroyed in
// reverse order, so the device goes before its window.
Renderer::~Renderer() = default;

Window& Renderer::window() {
    if (!window_) window_ = std::make_unique<Window>(onDesktop_);
    return *window_;
}

Device& Renderer::device() {
    // The window has to exist before the device is made.
    window();
    if (!device_) device_ = std::make_unique<Device>();
    return *device_;
}

void Renderer::DrawScreen() {
    device().Draw(MainView(), window().viewport(), kBackdrop);
    letterbox::Paint(window().sizeInPixels(), window().viewport());
    onDesktop_ ? window().Present() : device().Finish();
}

Pixels Renderer::Screenshot() {
    return device().DrawToPixels(MainView(), kWholeScreen, kBackdrop);
}

Pixels Renderer::Capture(Vec2 centre, Rect area) {
    const Vec2 corner = glm::round(area.min);
    // Corner and size are rounded separately, so the size does not depend on the position: a width
    // of 10.4 starting at 0.3 stays 10, though its far side at 10.7 would round to 11.
    area = {corner, corner + glm::round(area.size())};
    Pixels pixels = device().DrawToPixels(ViewFrom(centre, area), area, kNothing);
    Unpremultiply(pixels);
    return pixels;
}

Renderer::Drawn Renderer::CaptureDrawn(Vec2 centre, float margin) {
    const DrawList list = ViewFrom(centre, kWholeScreen);
    const Rect area = DrawnArea(list, margin);
    if (area.size().x <= 0) return {};
    Pixels pixels = device().DrawToPixels(list, area, kNothing);
    Unpremultiply(pixels);
    return {std::move(pixels), area};
}

Renderer::Apart Renderer::LookApart(const GraphicTest& part) {
    // Drawn up first, because these graphics alone decide the area that all three pictures share.
    const DrawList alone = MainView(part);
    const Rect area = DrawnArea(alone, 0);
    if (area.size().x <= 0 || area.size().y <= 0) return {};
    const DrawList without = MainView([&](const Graphic& graphic) { return !part(graphic); });
    Apart apart{area, device().DrawToPixels(MainView(), area, kBackdrop),
                device().DrawToPixels(without, area, kBackdrop),
                device().DrawToPixels(alone, area, kNothing)};
    Unpremultiply(apart.alone);
    return apart;
}

}  // namespace playhouse
