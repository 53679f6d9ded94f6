#include "platform/ui/hit_test.h"

#include <algorithm>

#include "platform/scene/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace playhouse {
namespace {

/// Walks the tree in the order of drawing.
struct HitSearch {
    Vec2 screenPoint;
    Vec2 worldPoint;
    std::vector<Ref<Object>> hits;

    void Visit(Object& object, const Affine& parentToWorld) {
        if (!object.activeSelf()) return;
        const Affine toWorld = parentToWorld * object.toParent();
        if (toWorld.determinant() == 0) return;

        const Vec2 point = toWorld.Inverse() * worldPoint;
        const Rect rect = object.rect();
        bool hit = false;
        bool childrenHidden = false;
        for (const auto& component : object.components()) {
            if (!component->running()) continue;
            if (LetsFingerThrough(*component)) return;
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
                const Rect reach{rect.min - graphic->hitMargin, rect.max + graphic->hitMargin};
                hit |= graphic->takesHits && reach.Contains(point);
            } else if (dynamic_cast<const Mask*>(component.get())) {
                childrenHidden = !rect.Contains(point);
            }
        }

        if (hit) hits.emplace_back(object);
        if (childrenHidden) return;
        for (const auto& child : object.childList()) Visit(*child, toWorld);
    }

    bool LetsFingerThrough(const Component& component) const {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) return !group->blocksHits;
        const auto* filter = dynamic_cast<const HitFilter*>(&component);
        return filter && !filter->IsRaycastLocationValid(screenPoint);
    }
};

}  // namespace

std::vector<Ref<Object>> GraphicsHitAt(Vec2 screenPoint) {
    HitSearch search{screenPoint, ScreenToWorld(screenPoint)};
    for (const Ref<Canvas>& canvas : CanvasesInOrder()) search.Visit(canvas->object(), Affine{});
    std::ranges::reverse(search.hits);
    return std::move(search.hits);
}

}  // namespace playhouse
