/*
 * Finds the objects under a screen point by visiting the canvases in their order and reversing the
 * list at the end. Visit carries the point into each object's own space and asks EffectOf what
 * each running component makes of it. The answers decide whether the object is recorded and
 * whether the walk goes on into its children. A search and its list serve a single call.
 */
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
        // A flattened object covers no area and its transform has no inverse, so this must come
        // before the line below.
        if (toWorld.determinant() == 0) return;

        const Vec2 point = toWorld.Inverse() * worldPoint;
        const Rect rect = object.rect();
        bool hit = false;
        bool childrenHidden = false;
        for (const auto& component : object.components()) {
            if (!component->running()) continue;
            const Effect effect = EffectOf(*component, rect, point);
            // Returns before anything is recorded, so the object and its whole branch are passed
            // over, even if an earlier component was already hit.
            if (effect == Effect::LetsThrough) return;
            hit |= effect == Effect::Hits;
            childrenHidden |= effect == Effect::HidesChildren;
        }

        // Recorded once, however many of its graphics are hit.
        if (hit) hits.emplace_back(object);
        // Missing a mask hides only the children. The object itself may still be hit, as by a
        // graphic whose margin reaches outside the rectangle.
        if (childrenHidden) return;
        for (const auto& child : object.childList()) Visit(*child, toWorld);
    }

    enum class Effect { None, Hits, HidesChildren, LetsThrough };

    /// What a component makes of the finger, at that point of its object's rectangle.
    Effect EffectOf(const Component& component, const Rect& rect, Vec2 point) const {
        switch (component.hitPart()) {
            case Component::HitPart::None: break;
            case Component::HitPart::Graphic: {
                const auto& graphic = static_cast<const Graphic&>(component);
                // With a margin of 10, a rectangle from 0 to 100 is hit from -10 to 110.
                const Rect reach{rect.min - graphic.hitMargin, rect.max + graphic.hitMargin};
                return graphic.takesHits && reach.Contains(point) ? Effect::Hits : Effect::None;
            }
            case Component::HitPart::Mask: return rect.Contains(point) ? Effect::None : Effect::HidesChildren;
            case Component::HitPart::Group:
                return static_cast<const CanvasGroup&>(component).blocksHits ? Effect::None
                                                                             : Effect::LetsThrough;
            case Component::HitPart::Filter: {
                const bool valid =
                    static_cast<const HitFilter&>(component).IsRaycastLocationValid(screenPoint);
                return valid ? Effect::None : Effect::LetsThrough;
            }
        }
        return Effect::None;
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
