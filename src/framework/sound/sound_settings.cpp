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
    Prefs().SetInt("SoundOn", manager.soundOn);
    InitialiseSoundSettings();
}

void SoundButton::ShowSoundState() const {
    GameSoundManager& manager = *Live<GameSoundManager>();
    const bool on = manager.soundOn == 1;
    // The nail game's switch stores the sound alone, and a pair that has come apart plays as the icon shows.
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
