#pragma once

#include "framework/input/motion_clock.h"

namespace playhouse {

/// The blender's crank. For as long as the finger turns it, however often the finger's moves are reported,
/// the pieces tumble and the slush rises; when the jar is full it sends the scene "MixingOver".
class BlenderHandle : public Component {
public:
    BlenderHandle();

    Ref<Object> ContentHoder;  ///< Of the pieces in the jar.
    Ref<Image> imgSlush;       ///< Laid out at its full size.
    Ref<Animator> animMotor;   ///< "Still", "Running".
    float requiredMixingTime = 10;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;

private:
    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void EndDrag();
    /// The rotation at which the knob would point at the finger.
    float AngleTo(const PointerEvent& event) const;

    /// Mixes for so many more seconds.
    void MixingSlush(float seconds);
    void AddForce();
    void Finish();

    bool bDrag = false;
    MotionClock turning_;
    float diffAngle = 0;
    float mixingTime = 0;
    float addForceTime = 0;  ///< The mixing time at which the pieces were last due a kick.
    Vec2 slushRect{0};
};

}  // namespace playhouse
