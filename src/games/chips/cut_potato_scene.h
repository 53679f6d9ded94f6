#pragma once

#include "games/common/cutting_board.h"

namespace playhouse {

/// The chopping board: every potato from the garden is sliced.
class CutPotatoScene : public Component {
public:
    Ref<CuttingBoard> board;
    Ref<Object> Fruit;  ///< The one object that plays each potato.
    Ref<ParticleSystem> psLevelCompleted;
    Ref<Object> animButtonNext;

    void ButtonNextClicked();

protected:
    void OnStart() override;

private:
    Routine Begin();
    Routine LevelCompleted();
};

}  // namespace playhouse
