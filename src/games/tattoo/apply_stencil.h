#pragma once

#include "framework/input/motion_clock.h"
#include "games/tattoo/tattoo_salon_gameplay.h"

namespace playhouse {

/// The stencil with its paper, which is rubbed onto the skin and then peeled off towards the upper left.
class ApplyStencil : public Component {
public:
    ApplyStencil();

    Ref<TattooSalonGameplay> gameplay;

    bool rubbable() const;

protected:
    void OnFrame() override;

private:
    void PointerDown();
    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void EndDrag();

    void Rub();
    void Peel();
    void ComeOff();
    void Relax();
    void PosePaper(float speed);

    /// The finger rubbing the stencil, or peeling its paper.
    MotionClock moving_;
    bool bPeelStencil = false;
    Vec2 peelStart_{0};       ///< Where the finger came down to peel, in the world.
    Vec2 pull_{0};            ///< How far the finger has pulled the paper's corner since.
    float animMagnitude = 0;  ///< How far the paper has come off, as a place in its state "PeelPaper".
};

}  // namespace playhouse
