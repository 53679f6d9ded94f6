#pragma once

#include "games/common/draggable.h"

namespace playhouse {

/// The shovel. It digs about once a second for as long as it is held on a plant, and flies home when let go.
class ShovelDragScript : public Draggable {
public:
    ShovelDragScript();

    Ref<Animator> animator;  ///< Its state "digg" leads back to rest by itself.
    Ref<Object> TestPoint;   ///< The tip of the blade.
    float testDistance = 0.25f;

    void DisableMoving();
    void EnableMoving() { bIskoriscen = false; }
    bool switchedOff() const { return bIskoriscen; }

protected:
    void OnStart() override { StartPosition = object().position(); }
    void OnFrame() override;
    void OnDragLost() override { StartMoveBack(); }

private:
    void BeginDrag(const PointerEvent& event);
    void EndDrag();
    void TestTarget();
    void StartMoveBack();
    Routine TestShovelDigPotato(Ref<Object> plant);
    Routine MoveBack();

    Vec2 StartPosition{0};
    bool bIskoriscen = false;
    bool bDigging = false;
};

}  // namespace playhouse
