#pragma once

#include "framework/sound/sound_settings.h"

namespace playhouse {

/// The controller of the scene whose work the panel's popups hold derives from this: the fryer's, whose chips
/// would heat, fry and burn behind a popup. The other scenes go on behind one.
class HeldByPopUps : public Component {};

/// The fold-out panel of every chips scene. In the fryer's scene its popups pause the game: whatever the
/// fryer is doing waits until a second after the popup closes.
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
