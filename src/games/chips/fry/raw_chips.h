#pragma once

#include <string>
#include <vector>

#include "games/common/draggable.h"

namespace playhouse {

/// A chip in the frying basket. Once fried it can be dragged, and jumps onto a free place of the plate as
/// soon as it comes near one.
class RawChips : public ReturningDraggable {
public:
    /// The gate of all chips.
    static bool& bEnabled();

    RawChips();

    std::vector<Ref<Object>> TargetPoint;
    float testDistance = 0.5f;
    Actions onLanded;

protected:
    void OnDragLost() override;

private:
    void BeginDrag(const PointerEvent& event);
    void EndDrag();
    void TestTarget();
    Routine SnapToTarget(Ref<Object> place);

    bool bIskoriscen = false;  ///< Placed.
};

/// Something that tells the scene of its first touch, by "NextPhase": the fryer's plug.
class ItemAction : public Component {
public:
    ItemAction() { Listens(Gesture::Down, &ItemAction::Touched); }

    std::string gamePhaseState;

private:
    void Touched();
};

}  // namespace playhouse
