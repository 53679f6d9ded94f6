#pragma once

#include <optional>

#include "platform/scene/object.h"

namespace playhouse {

/// A window, its object's rectangle, behind which a finger slides a larger child. It coasts when let go and
/// springs back from beyond its ends. While disabled it takes no drags and stands still. Content that is
/// smaller than the window rests where its pivot says: centred, as a rule.
class ScrollView : public Component {
public:
    ScrollView();

    Ref<Object> content;
    bool horizontal = true;
    bool vertical = false;
    /// Whether the content can be pulled beyond its ends.
    bool elastic = true;
    bool inertia = true;
    /// Of the content, in pixels a second.
    Vec2 velocity{0};

    /// 0 with the content's left edge at the window's, 1 with its right edge at the window's.
    float horizontalPosition() const;
    void SetHorizontalPosition(float position);

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// The content's anchored positions, along one axis, at positions 1 and 0.
    struct Travel {
        float low = 0, high = 0;

        float Excess(float place) const { return place - std::clamp(place, low, high); }
    };
    struct Grip {
        int finger = 0;
        Vec2 offset{0};  ///< From the finger to the content.
        Vec2 lastPlace{0};
    };

    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void EndDrag(const PointerEvent& event);
    void Coast(int axis, float seconds);

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Travel TravelAlong(int axis) const;
    float PositionAlong(int axis) const;
    void SetPositionAlong(int axis, float position);
    Vec2 InWindow(Vec2 screenPoint) const;

    std::optional<Grip> grip_;
};

}  // namespace playhouse
