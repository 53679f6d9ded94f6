/*
 * Walks the object tree of each canvas depth first and adds what it meets to a draw list, an
 * object's own graphics before its children. DrawBranch places an object in the world and applies
 * its group's fading. DrawContents then draws its graphics and calls DrawBranch again for the
 * active children, cut by a mask if the object has a running one. The test for shown graphics
 * travels down the whole walk unchanged.
 */
#include "platform/ui/canvas_drawing.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace playhouse {
namespace {

template <typename T>
T* Running(const Object& object) {
    T* component = object.Get<T>().get();
    return component && component->running() ? component : nullptr;
}

void DrawBranch(DrawList& list, const Object& object, const Affine& parentToWorld, const GraphicTest& shown);

void DrawContents(DrawList& list, const Object& object, const Affine& toWorld, const GraphicTest& shown) {
    const auto drawGraphics = [&](const GraphicTest& passing) {
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->running() || (passing && !passing(*graphic))) continue;
            graphic->Guarded([&] { graphic->Draw(list, toWorld); });
        }
    };
    const auto drawChildren = [&] {
        for (const auto& child : object.childList()) {
            if (child->activeSelf()) DrawBranch(list, *child, toWorld, shown);
        }
    };

    const Mask* mask = Running<Mask>(object);
    if (!mask || mask->showGraphic) drawGraphics(shown);
    if (!mask) {
        drawChildren();
    } else if (Running<Graphic>(object)) {
        // The empty test lets every running graphic of the object into the stencil, even one that
        // `shown` rejects or `showGraphic` hides.
        list.Masked([&] { drawGraphics({}); }, drawChildren);
    } else {
        // A mask without a running graphic has no picture to cut with, so the plain rectangle
        // serves as the stencil.
        list.Masked([&] { list.Draw({}, object.rect(), toWorld, kWhite); }, drawChildren);
    }
}

void DrawBranch(DrawList& list, const Object& object, const Affine& parentToWorld, const GraphicTest& shown) {
    const Affine toWorld =
        parentToWorld * Affine::Of(object.localPosition(), object.rotation, object.scale * object.drawScale);
    // A scale of 0 on either axis flattens the whole branch, so nothing below it is visited.
    if (toWorld.determinant() == 0) return;
    if (const CanvasGroup* group = Running<CanvasGroup>(object)) {
        list.Faded(group->alpha, [&] { DrawContents(list, object, toWorld, shown); });
    } else {
        DrawContents(list, object, toWorld, shown);
    }
}

}  // namespace

void DrawCanvases(DrawList& list, const GraphicTest& shown) {
    for (const Ref<Canvas>& canvas : CanvasesInOrder()) DrawBranch(list, canvas->object(), {}, shown);
}

}  // namespace playhouse
