#pragma once

#include "games/common/draggable.h"
#include "games/tattoo/tattoo_salon_gameplay.h"
#include "games/tattoo/tracing.h"

namespace playhouse {

/// The salon's pen, which traces the stencil, colours it, and as a laser takes it off again. Its object is at
/// the tip.
class TattooMachine : public Draggable {
public:
    TattooMachine();

    Ref<TattooSalonGameplay> gameplay;
    /// Where it paints. Between strokes this is parked far away, since the engine paints at any press.
    Ref<Object> TestPointNeedle;
    TextureRef brushNeedle;
    Ref<Object> pen;
    Ref<Animator> animLaser;  ///< Hidden at first; "LaserOn" and "LaserOff".

    /// One of the drops that tracing leaves to be wiped away. Its animator has the state "hide".
    Template BloodPref;
    Ref<Object> BloodHolder;

    /// Shows it at its starting place, ready to be taken.
    void Offer();
    void PutAway();
    void SetFirstPassTextureProgressData();
    void HideBlood();
    void SetLaser();
    static void Hush();

    /// The nearest point, in the world, that has yet to be traced or lasered.
    std::optional<Vec2> SpotLeft() const;

protected:
    void OnCreate() override { startPosition = object().position(); }
    void OnFrame() override;
    void OnDragLost() override { EndDrag(); }

private:
    void BeginDrag(const PointerEvent& event);
    void Drag();
    void EndDrag();
    /// Traces what the needle went over, on its way between those points of the world.
    void Trace(Vec2 from, Vec2 to);
    void Stamp(Vec2 needle);
    void TestFirstPassTextureProgress();
    void LeaveDrop();

    Vec2 startPosition{0};
    std::optional<Tracing> tracing_;
    std::vector<Ref<Animator>> animBloodDrops;
    int bloodDropsRandomCount = 0;
};

}  // namespace playhouse
