#pragma once

#include "framework/framework.h"
#include "games/slushy/game_data.h"

namespace playhouse {

/// What the controllers of the seven slushy scenes share: the question whether to go home, and the hints.
class SlushyScene : public Component {
public:
    Ref<Object> PopupAreYouSure;

    virtual void ButtonHomeClicked();
    virtual void ButtonHomeYesClicked();
    virtual void ButtonHomeNoClicked();

protected:
    /// Long enough for a popup to open or close.
    static constexpr float kPopUpSeconds = 0.5f;

    SlushyScene();

    /// From now on the back key asks the question too.
    static void ArmBackKey();
    /// Sets off the confetti and the fanfare.
    static void Celebrate(ParticleSystem& confetti);
};

// The pointing hand. A scene without one shows nothing.
void ShowSlushyHint(int phase);
/// For a player who stopped before the task was done.
void ShowSlushyHintAfterHesitation(int phase);
void StopSlushyHint();

}  // namespace playhouse
