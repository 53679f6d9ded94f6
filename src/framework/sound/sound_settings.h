#pragma once

#include "framework/sound/sound_managers.h"

namespace playhouse {

/// Two buttons, for sound and for music. The images of "SoundOnOff" and "MusicOnOff" show while a switch is
/// off.
class SoundSettings : public Component {
public:
    void InitialiseSoundSettings();
    void SoundOnOff();
    void MusicOnOff();

protected:
    void OnStart() override { InitialiseSoundSettings(); }
};

using SoundSettings_to = SoundSettings;
using TattooSoundSettings = SoundSettings;

/// The nail game's one button. Its first child shows while the switch is on, its second while it is off.
class FingerSoundSettings : public Component {
public:
    void InitialiseSoundSettings();
    void AudioOnOff();

protected:
    void OnEnable() override { InitialiseSoundSettings(); }
};

/// One button for sound and music together. Its icon shows the sound switch, and the music follows it. Either
/// icon may be absent.
struct SoundButton {
    Ref<Image> SoundOn;
    Ref<Image> SoundOff;

    void ShowSoundState() const;
    void FlipSoundAndMusic() const;
};

}  // namespace playhouse
