#pragma once

#include "platform/scene/object.h"

namespace playhouse {

/// A window, its object's rectangle, behind which a finger slides a larger child. It coasts when let go and
/// springs back from beyond its ends. While disabled it takes no drags and stands still.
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

    /// 0 with the content's left (bottom) edge at the window's, 1 with its right (top) edge at the window's.
    float horizontalPosition() const;
    float verticalPosition() const;
    void SetHorizontalPosition(float position);
    void SetVerticalPosition(float position);
};

}  // namespace playhouse
