#include "framework/sound/sound_settings.h"

#include "framework/input/block_clicks.h"

namespace playhouse {

void SoundSettings::InitialiseSoundSettings() {
    Find<Image>("SoundOnOff")->SetEnabled(Live<GameSoundManager>()->soundOn == 0);
    Find<Image>("MusicOnOff")->SetEnabled(Live<GameSoundManager>()->musicOn == 0);
}

void SoundSettings::SoundOnOff() {
    Live<GameSoundManager>()->FlipSound();
    InitialiseSoundSettings();
}

void SoundSettings::MusicOnOff() {
    PlayClick();
    Live<GameSoundManager>()->FlipMusic();
    InitialiseSoundSettings();
}

void FingerSoundSettings::InitialiseSoundSettings() {
    const bool on = Prefs().GetInt("SoundOn", 1) != 0;
    object().Child(0).Get<Image>()->SetEnabled(on);
    object().Child(1).Get<Image>()->SetEnabled(!on);
}

void FingerSoundSettings::AudioOnOff() {
    FingerSoundManager& manager = *Live<FingerSoundManager>();
    manager.Stop_MenuMusic();
    manager.soundOn = manager.soundOn != 1;
    if (manager.soundOn == 1) manager.Play_MenuMusic();
    manager.Play_ButtonClick();
    // The nail game has no music switch, but the other games read one: it goes with the one button.
    Prefs().SetInt("SoundOn", manager.soundOn);
    Prefs().SetInt("MusicOn", manager.soundOn);
    InitialiseSoundSettings();
}

void SoundButton::ShowSoundState() const {
    GameSoundManager& manager = *Live<GameSoundManager>();
    const bool on = manager.soundOn == 1;
    // A pair that has come apart, as an earlier nail switch left it, plays as the icon shows.
    if (manager.musicOn != manager.soundOn) manager.SetSoundAndMusic(on);
    if (SoundOn) SoundOn->SetEnabled(on);
    if (SoundOff) SoundOff->SetEnabled(!on);
}

void SoundButton::FlipSoundAndMusic() const {
    GameSoundManager& manager = *Live<GameSoundManager>();
    manager.SetSoundAndMusic(manager.soundOn != 1);
    manager.Play_ButtonClick();
    ShowSoundState();
    BlockTapsFor(0.3f);
}

}  // namespace playhouse
