#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace playhouse {

/// Makes an object at the top of the tree a screenful of pixels. Only what is under a canvas is drawn or hit.
class Canvas : public Component {
public:
    /// Higher canvases are drawn later and hit first; equals go by the order of the tree.
    int order = 0;
};

/// The running canvases, from the back to the front.
std::vector<Ref<Canvas>> CanvasesInOrder();

/// Fades or switches off a whole branch.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// While false, the buttons below take hits but do nothing.
    bool interactable = true;
    /// While false, fingers pass through the branch.
    bool blocksHits = true;

    HitPart hitPart() const final { return HitPart::Group; }

protected:
    void CopyTo(Object& copy) const override;
};

/// Shows an object's children only where its own graphic is, as softly as that graphic's alpha; without a
/// graphic, only inside its rectangle. Masks nest. Fingers miss the children outside the rectangle.
class Mask : public Component {
public:
    bool showGraphic = false;

    HitPart hitPart() const final { return HitPart::Mask; }

protected:
    void CopyTo(Object& copy) const override;
};

/// A component that can make its object and the branch below it miss a finger.
class HitFilter : public Component {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
    HitPart hitPart() const final { return HitPart::Filter; }
};

}  // namespace playhouse
