#pragma once

#include <vector>

#include "games/common/draggable.h"

namespace playhouse {

/// Something to be dragged to one of its targets: a potato, the peeler, a bag. Dropped elsewhere, it flies
/// back. A target with a child is taken.
class DragItem_to : public ReturningDraggable {
public:
    /// How it lands, and what it then tells the scene.
    enum class Snap { Potato, PotatoHook, Peeler, ChipsShelve };

    /// The gate: only items of this number can be picked up, or all if it is negative. Each snap sets it to
    /// 0.
    static int& OneItemEnabledNo();
    // For items of number 1, which is all but the garden's.
    static void OpenGate() { OneItemEnabledNo() = 1; }
    static void CloseGate() { OneItemEnabledNo() = 0; }
    static bool gateOpen() { return OneItemEnabledNo() == 1; }

    DragItem_to();

    int ItemNo = 1;
    Snap animationType = Snap::Potato;
    std::vector<Ref<Object>> TargetPoint;
    Ref<Object> TestPoint;      ///< What must reach the target, if not the item's centre.
    float testDistance = 1.5f;  ///< In world units.
    /// Otherwise it snaps as soon as it comes near.
    bool bTestOnlyOnEndDrag = true;
    Ref<Animator> animator;  ///< The peeler's, with the state "peel".
    Actions onLanded;

    void StartMoveBack();

protected:
    void OnDragLost() override { StartMoveBack(); }
    void OnHeld(bool held) override;

private:
    void BeginDrag(const PointerEvent& event);
    void EndDrag(const PointerEvent& end);
    void TestTarget();
    Vec2 testPosition() const { return (TestPoint ? *TestPoint : object()).position(); }

    Routine SnapToTarget(Ref<Object> target);
    Routine LandInBasket(Ref<Object> target);
    Routine LandOnHook(Ref<Object> target);
    Routine LandOnPeel(Ref<Object> target);
    Routine LandOnShelf(Ref<Object> target);

    bool bIskoriscen = false;  ///< Used up.
};

/// The index of the nearest target in reach that holds nothing yet.
std::optional<int> NearestEmptyTarget(Vec2 point, const std::vector<Ref<Object>>& targets, float reach);

}  // namespace playhouse
