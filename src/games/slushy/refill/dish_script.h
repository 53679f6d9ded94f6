#pragma once

#include <vector>

#include "games/common/draggable.h"

namespace playhouse {

/// A dish of fruit or of ice. Dragged over the blender, it tips its pieces in, goes back, and sends the scene
/// "DishUsed".
class DishScript : public ReturningDraggable {
public:
    enum Number { kFruitDish = 0, kIceDish = 1 };

    /// A dish is pouring, and the other must wait.
    static bool& bAnimationActive();

    DishScript();

    bool bFruit = false;
    std::vector<Sprite> fruitsSprites;  ///< By flavour.
    std::vector<Sprite> iceSprites;     ///< By mold.

    Ref<Animator> animDish;  ///< Tips it: "DishFruit", "DishIce".
    Ref<Collider> colliderDish;
    /// One for each piece, which also has an image and a rigid body.
    std::vector<Ref<Collider>> collidersDishContent;

    /// It pours once this point of it is within `testDistance` of `SnapPosition`.
    Ref<Object> TestPoint;
    Ref<Object> SnapPosition;
    float testDistance = 1;
    Ref<Object> BlenderParent;  ///< Takes the pieces that fall in.

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void BeginDrag(const PointerEvent& event);
    void Drag();
    void EndDrag();

    Routine SnapToTarget();
    void ChangeParent();

    void EnableColliders() { SetPhysics(true, true); }
    void DisableColliders() { SetPhysics(false, false); }
    /// The pieces lie still, for the other dish's to land on.
    void DisableRigidbodys() { SetPhysics(true, false); }
    void SetPhysics(bool solid, bool falling);

    bool bIskoriscen = false;  ///< It has poured.
};

}  // namespace playhouse
