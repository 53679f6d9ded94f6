#pragma once

#include "framework/sound/sound_settings.h"

namespace playhouse {

/// What the settings panel needs to know of the frying scene's controller, which derives from it.
class FryingState : public Component {
public:
    /// From the moment the chips are in the hot oil until the frying ends.
    bool bFrying = false;
};

/// The fold-out panel of every chips scene. Its popups pause the game while chips are frying.
class SettingsMenu_to : public Component, public SoundButton {
public:
    /// The two looks of the settings button.
    Ref<Image> SettingsOpen;
    Ref<Image> SettingsClose;
    Ref<Animator> animSettings;
    Ref<Object> PopUpAreYouSure;
    Ref<Object> PopUpMoreGames;

    void ButtonSettingsClicked();
    void ButtonSoundClicked() { FlipSoundAndMusic(); }
    void ButtonHomeClicked();
    void ButtonHomeYesClicked();
    void ButtonHomeNoClicked();
    void ButtonMoreGamesClicked() { Open(*PopUpMoreGames); }
    void ButtonCloseMoreGamesClicked() { Close(*PopUpMoreGames); }

protected:
    void OnStart() override;

private:
    void Open(Object& popup);
    void Close(Object& popup);
    void UnpauseSoon();
    Routine CUnpause();
};

}  // namespace playhouse
