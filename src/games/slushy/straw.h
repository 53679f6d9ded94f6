#pragma once

#include "games/common/draggable.h"

namespace playhouse {

/// Lets a finger bring a straw from the panel into the cup. It sits on the carrier, a free picture that takes
/// the look of whichever straw is touched, and glides in by itself once its tip is in line with the hole.
///
/// The panel's straws are named "Straw1" onwards; each has a collider, and its tip as its first child.
class Straw : public Draggable {
public:
    Straw();

    Ref<Image> strawCup;      ///< The straw in the cup.
    Ref<Object> TargetPoint;  ///< Where the tip goes.
    Ref<Object> testPoint;    ///< On the carrier, at its tip.
    /// Shown once a straw is in.
    Ref<Object> BottomMenu, ButtonNext;
    Ref<Animator> animSplashCup;  ///< "splash".

    bool bEnabled = false;
    bool bStarwInCup = false;

protected:
    void OnStart() override { strawCup->SetEnabled(false); }
    void OnFrame() override;
    void OnDragLost() override { StartRoutine(MoveBack()); }

private:
    enum class Phase { Idle, Dragged, GoingIn, MovingBack };

    Image& image() const { return *object().Get<Image>(); }
    void PickUp(Object& straw);
    void TestTarget();
    Routine SnapToTarget();
    void PutInCup(Vec2 place);
    Routine MoveBack();

    Phase phase_ = Phase::Idle;
    Ref<Object> strawOriginal;
};

}  // namespace playhouse
