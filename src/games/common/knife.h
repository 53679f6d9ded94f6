#pragma once

#include <functional>

#include "platform/platform.h"

namespace playhouse {

/// Turns a drag on its object into the height at which the player wants the knife.
class Knife : public Component {
public:
    Knife();

    /// While off, a drag does nothing, and must begin anew afterwards.
    bool bEnableDrag = false;
    /// Told the height, in world units, whenever the finger moves.
    std::function<void(float)> onMoved;

private:
    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void EndDrag() { bDrag = false; }

    Vec2 diffPos{0};
    bool bDrag = false;
};

}  // namespace playhouse
