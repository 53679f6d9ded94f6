#pragma once

#include "framework/sound/sound_settings.h"

namespace playhouse {

/// The fold-out panel of every chips scene. Its popups pause the game: whatever the scene is doing waits
/// until a second after the popup closes.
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
