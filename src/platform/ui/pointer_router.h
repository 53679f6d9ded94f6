#pragma once

#include <map>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/object.h"

namespace playhouse {

/// The event system: turns the touches of each frame into gestures on the objects under them.
class PointerRouter {
public:
    static constexpr int kUsualDragThreshold = 10;

    /// Pixels that a finger must travel before a drag begins. Each scene begins with the usual one.
    int dragThreshold = kUsualDragThreshold;
    /// While false, no new gesture begins. Each scene begins with it true.
    bool enabled = true;

    /// The objects whose graphics take a hit at that screen point, the topmost first.
    std::vector<Ref<Object>> HitsAt(Vec2 screenPoint) const;
    /// Whether a finger coming down there would be heard by this very object, as a press or a drag.
    bool Reaches(Vec2 screenPoint, const Object& object) const;

    void Dispatch();
    /// Cuts short the stroke of every finger that is down, as a lost focus does, for something that now
    /// covers the scene: such a finger presses, drags and holds nothing more until it is lifted and comes
    /// down again, neither here nor for whatever reads the fingers by itself.
    void CancelStrokes();
    /// A new scene: settings go back to the usual ones, and fingers that are still down press nothing in it.
    void Reset();

private:
    /// What one finger has been doing since it came down.
    struct Stroke {
        PointerEvent event;
        Ref<Object> pressTarget;
        std::vector<Ref<Object>> entered;  ///< The hovered object and its ancestors.
        bool ended = false;                ///< Released, by its finger or cut short.

        void Hover(Ref<Object> object);
        void Press();
        void BeginDrag();
        void Release(bool cancelled);
    };

    void Follow(Stroke& stroke, const Touch& touch) const;
    void EndStrokes();

    std::map<int, Stroke> strokes_;  ///< By finger.
};

PointerRouter& Pointers();

}  // namespace playhouse
