#pragma once

#include "games/slushy/refill/blender_handle.h"
#include "games/slushy/refill/refill_scene.h"

namespace playhouse {

/// The last station of a refill: fruit and ice are tipped into the blender, in either order, and mixed.
class MixSlushScene : public RefillScene {
public:
    enum Hint { kIceHint = 0, kFruitHint = 1 };

    MixSlushScene();

    Ref<Animator> animBlender;         ///< "ShowBlenderBase".
    Ref<Animator> animTutorialRotate;  ///< "ShowCircle".
    Ref<BlenderHandle> blenderHandle;  ///< Disabled until both dishes are in.
    Ref<Image> imgSlush;
    Ref<ParticleSystem> psLevelCompleted;

protected:
    void OnStart() override;

private:
    void DishUsed(int dishNo);
    Routine HideDishesAndShowBlender();
    void MixingOver();
    Routine LevelCompleted();

    bool bFruitsIn = false;
    bool bIceIn = false;
};

}  // namespace playhouse
