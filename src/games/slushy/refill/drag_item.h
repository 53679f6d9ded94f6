#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/common/draggable.h"

namespace playhouse {

/// The pitcher or the mold of the ice kitchen. It snaps to the nearest target within reach and does its job
/// there, or else flies back. When its work is done it sends the scene "NextPhase".
class DragItem : public ReturningDraggable {
public:
    enum class Snap {
        PitcherFillMold,  ///< Pours into the target, a cell of the mold, and goes back for the next.
        Mold,             ///< Slides into the freezer for good.
    };
    enum Number { kAnyItem = -1, kNoItem = 0, kPitcher = 1, kMold = 2 };

    /// The gate of all items: the number of the one that may be dragged.
    static Number& OneItemEnabledNo();

    DragItem();

    Number ItemNo = kPitcher;
    Snap animationType = Snap::PitcherFillMold;
    /// The point of the item that must come within `testDistance` of a target.
    Ref<Object> TestPoint;
    std::vector<Ref<Object>> TargetPoint;  ///< One that has been used is empty.
    float testDistance = 1.5f;
    /// Otherwise it snaps as soon as it comes within reach.
    bool bTestOnlyOnEndDrag = true;
    /// The pitcher's. Its state "PitcherFillMold" reports back through `AnimationEvents`.
    Ref<Animator> animator;

private:
    void BeginDrag(const PointerEvent& event);
    void EndDrag(const PointerEvent& end);
    void OnDragLost() override { StartMoveBack(); }
    void StartMoveBack();

    void TestTarget();
    Routine SnapToTarget(Ref<Object> target);
    Routine Pour(Ref<Object> cell);
    Routine SlideIntoFreezer(Ref<Object> slot);

    Routine WPitcherFillMold();
    void AnimationFinished();

    bool bIskoriscen = false;  ///< Its work is done.
    std::optional<int> targetPointIndex;
};

}  // namespace playhouse
