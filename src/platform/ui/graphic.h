#pragma once

#include "platform/core/color.h"
#include "platform/scene/object.h"

namespace playhouse {

class DrawList;

/// Something seen in its object's rectangle. A disabled graphic is neither drawn nor hit.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Whether the rectangle stops a finger, however clear the picture is. Buttons switch it on.
    bool takesHits = false;
    /// Widens that rectangle on every side, for small things and small fingers.
    Vec2 hitMargin{0};

    virtual void Draw(DrawList& list, const Affine& toWorld) = 0;
    HitPart hitPart() const final { return HitPart::Graphic; }

protected:
    /// For `CopyTo`: adds a graphic with this one's colour, switch and hit settings.
    template <typename T>
    T& AddTwin(Object& copy) const {
        T& twin = copy.Add<T>();
        twin.color = color;
        twin.takesHits = takesHits;
        twin.hitMargin = hitMargin;
        twin.SetEnabled(enabled());
        return twin;
    }
};

}  // namespace playhouse
