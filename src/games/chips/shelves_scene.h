#pragma once

#include <array>
#include <vector>

#include "games/chips/drag_item_to.h"

namespace playhouse {

/// The shop: the bags come in pairs, in a new order each time, and the player stands them on the shelves.
class ShelvesScene : public Component {
public:
    ShelvesScene() { Answers("ChipsShelve", &ShelvesScene::ChipsShelve); }

    std::vector<Ref<DragItem_to>> ChipsBags;  ///< Switched off until they are offered.
    std::array<Ref<Object>, 2> EndPos;        ///< Where a pair is offered.
    Ref<Object> animButtonNext;

    void ButtonNextClicked();

protected:
    void OnStart() override { StartRoutine(Begin()); }

private:
    Routine Begin();
    Routine ShowChipsBag();
    void ChipsShelve();

    int BagsInPlace = 0;
};

}  // namespace playhouse
