#pragma once

#include "games/slushy/slushy_scene.h"

namespace playhouse {

/// The flavour that is being refilled, counted from 0; the first when none was chosen.
int RefillFlavor();

/// A station on the way to refill an empty container: ice, then fruit, then the blender.
class RefillScene : public SlushyScene {
protected:
    /// Takes no more taps, lingers, and draws the curtain.
    static Routine MoveOn(std::string nextScene, float lingerSeconds);
};

/// One whose time stands still while it asks whether to go home.
class PausingRefillScene : public RefillScene {
public:
    void ButtonHomeClicked() override;
    void ButtonHomeYesClicked() override;
    void ButtonHomeNoClicked() override;

protected:
    void OnDestroy() override { Time().scale = 1; }

private:
    void Resume();
    Routine SetTimeScale(float scale, float wait);
};

}  // namespace playhouse
