#pragma once

#include <vector>

#include "platform/platform.h"

namespace playhouse {

using Sound = Ref<AudioSource>;

/// What every game's sound manager has: sources on its children, and the sound switch, which all games share
/// through the store. It is kept across scenes until the player leaves the game.
class SoundOwner : public Component {
public:
    /// 1 is on. A stored value that is neither 0 nor 1 refuses sounds without muting any.
    int soundOn = 1;

    void MuteAllSounds() { SetMuted(true); }
    void UnmuteAllSounds() { SetMuted(false); }
    /// From its beginning, if the switch is on.
    void PlayIfOn(const Sound& sound);

protected:
    void OnCreate() override;

private:
    void SetMuted(bool muted);
};

/// The sound manager of the slushy, chips, cotton candy and tattoo games, with a switch for the music too.
class GameSoundManager : public SoundOwner {
public:
    int musicOn = 1;

    Sound gameplayMusic, ButtonClick, PopUpShow, PopUpHide, Coins;
    /// What the transition stops when a scene is left.
    std::vector<Sound> listStopSoundOnExit;

    void SetSound(bool bEnabled);
    /// Each flips its switch and stores both.
    void FlipSound();
    void FlipMusic();
    /// Both switches to the one value, as a game with a single sound button has them; stores both.
    void SetSoundAndMusic(bool on);

    void Play_Music();
    void Stop_Music();
    void Play_ButtonClick() { PlayIfOn(ButtonClick); }
    void Play_PopUpShow(float time) { PlayAfter(PopUpShow, time); }
    void Play_PopUpHide(float time) { PlayAfter(PopUpHide, time); }

    /// Leaves a playing sound running.
    void Play_Sound(const Sound& sound);
    void StopAndPlay_Sound(const Sound& sound);
    void Stop_Sound(const Sound& sound) { sound->Stop(); }
    void Play_Sound(const Sound& sound, float time);
    void StopAndPlay_Sound(const Sound& sound, float time);

    void ChangeSoundVolume(const Sound& sound, float time, float value);
    void StopActiveSoundsOnExitAndClearList();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void StoreSwitches() const;
    void PlayAfter(const Sound& sound, float time);
    Routine PlayClip(Sound Clip, float time);
    Routine Play_SoundDly(Sound sound, float time);
    Routine StopAndPlay_SoundDly(Sound sound, float time);
    Routine FadeOut(Sound sound, float step);
    Routine _ChangeVolume(Sound sound, float time, float value);

    float OriginalMusicVolume = 1;
};

}  // namespace playhouse
