#pragma once

#include "platform/platform.h"

namespace playhouse {

/// Lets a finger bring a straw from the panel into the cup. It sits on the carrier, a free picture that takes
/// the look of whichever straw is touched, and glides in by itself once its tip is in line with the hole.
///
/// The panel's straws are named "Straw1" onwards; each has a collider, and its tip as its first child.
class Straw : public Component {
public:
    Ref<Image> strawCup;      ///< The straw in the cup.
    Ref<Object> TargetPoint;  ///< Where the tip goes.
    // Markers on the carrier: its tip, and (if any) the point that must stay on the screen.
    Ref<Object> testPoint, TopLimitMove;
    /// Shown once a straw is in.
    Ref<Object> BottomMenu, ButtonNext;
    Ref<Animator> animSplashCup;  ///< "splash".

    bool bEnabled = false;
    bool bStarwInCup = false;

protected:
    void OnStart() override { strawCup->SetEnabled(false); }
    void OnFrame() override;
    void OnFocus(bool focused) override;

private:
    enum class Phase { Idle, Dragged, GoingIn, MovingBack };

    Image& image() const { return *object().Get<Image>(); }
    void PickUp(Object& straw);
    void Follow();
    void TestTarget();
    Routine SnapToTarget();
    void PutInCup(Vec2 place);
    Routine MoveBack();
    Routine Glide(Vec2 end, float seconds);

    Phase phase_ = Phase::Idle;
    Ref<Object> strawOriginal;
    Vec2 diffPos{0};  ///< From the finger to the carrier.
    bool appFoucs = true;
};

}  // namespace playhouse
