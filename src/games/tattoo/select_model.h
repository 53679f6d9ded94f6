/*
 * Matches the sound button to the current setting when the picker opens, and holds off taps for
 * 0.3 seconds after each flip.
 */
#pragma once

#include "framework/sound/sound_settings.h"
#include "games/tattoo/tattoo_screen.h"

namespace playhouse {

/// The buttons around the model picker.
class SelectModel : public TattooScreen, public SoundButton {
public:
    void btnSoundClicked() {
        FlipSoundAndMusic();
        BlockTapsFor(0.3f);
    }

protected:
    void OnStart() override {
        Curtain().ShowScene();
        ShowSoundState();
    }
};

}  // namespace playhouse
