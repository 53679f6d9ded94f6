#pragma once

#include "games/nails/hand_display.h"

namespace playhouse {

/// The finished hand, to be admired. It changes nothing that other scenes see.
class FinalSceneManager : public HandDisplay {
public:
    std::vector<Sprite> bgSprites;
    Ref<Image> bgImageHolder;
    std::vector<Ref<Object>> sparkles;
    Ref<Object> tattoosHolder;

    void NextBg() { ShowBg(currentBg + 1); }
    void FireSparkles();
    void StopAllSparkles();

protected:
    void OnStart() override;

private:
    void ShowBg(int index);
    void InstantiateAllTattoos() { ShowReplicas(*tattoosHolder, Salon().handTattooData); }

    int currentBg = 0;
};

/// For `Animator::OnEnter`: picks which of four idle animations comes next.
void RandomAnimation(Animator& animator);

/// Keeps its object upright while its parents turn.
class RotationLock : public Component {
protected:
    void OnLateFrame() override { object().SetWorldRotation(0); }
};

}  // namespace playhouse
