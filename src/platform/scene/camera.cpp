#include "platform/scene/camera.h"

#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace playhouse {
namespace {

Vec2 Unproject(Vec2 pixel, Vec2 centre) {
    return centre + (pixel - kScreenSize / 2.f) / kPixelsPerUnit;
}

Vec2 Project(Vec2 point, Vec2 centre) {
    return (point - centre) * kPixelsPerUnit + kScreenSize / 2.f;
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
    if (const Ref<Camera> camera = MainCamera()) {
        camera->object().Send(name, argument, receiver);
    } else if (receiver == Receiver::Required) {
        Logs().Fault(fmt::format("There is no main camera to answer \"{}\"", name));
    }
}

}  // namespace playhouse
