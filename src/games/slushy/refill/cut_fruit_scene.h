#pragma once

#include <vector>

#include "games/common/cutting_board.h"
#include "games/slushy/refill/refill_scene.h"

namespace playhouse {

/// The second station of a refill: slicing the flavour's fruit, more of them if they are small.
class CutFruitScene : public PausingRefillScene {
public:
    Ref<CuttingBoard> board;
    std::vector<Ref<Object>> Fruits;  ///< By flavour.

protected:
    void OnStart() override;

private:
    Routine Begin();
    Routine LevelCompleted();
};

}  // namespace playhouse
