/*
 * Plays, fades and mutes a game's sounds under two stored switches, one for sound and one for
 * music. OnCreate loads the switches and OnStart applies them, after noting the music's full
 * volume, which later fades return to. The sound switch works twice over: it mutes the child
 * sources and also keeps new sounds from starting. Music is governed by musicOn, and Stop_Music
 * and Play_Music both read it, so the order in which it is changed around them matters.
 */
#include "framework/sound/game_sound_manager.h"

namespace playhouse {
namespace {

// Taken off once a frame whatever the frame's length: a volume of 1 fades out in ten frames.
constexpr float kMusicFadePerFrame = 0.1f;

}  // namespace

void SoundOwner::OnCreate() {
    object().KeepAcrossScenes();
    App::Current().keepScreenAwake = true;
    soundOn = Prefs().GetInt("SoundOn", 1);
}

void SoundOwner::SetMuted(bool muted) {
    for (const Ref<Object>& child : object().children()) child->Get<AudioSource>()->mute = muted;
}

void SoundOwner::PlayIfOn(const Sound& sound) {
    if (soundOn == 1) sound->Play();
}

void GameSoundManager::OnCreate() {
    SoundOwner::OnCreate();
    musicOn = Prefs().GetInt("MusicOn", 1);
}

void GameSoundManager::OnStart() {
    // Must come before Play_Music, which sets the volume from this value.
    OriginalMusicVolume = gameplayMusic->volume;
    if (!Prefs().Has("SoundOn")) SetSound(true);
    if (soundOn == 0) MuteAllSounds();
    Play_Music();
}

void GameSoundManager::SetSound(bool bEnabled) {
    soundOn = bEnabled;
    Prefs().SetInt("SoundOn", soundOn);
    bEnabled ? UnmuteAllSounds() : MuteAllSounds();
}

void GameSoundManager::FlipSound() {
    SetSound(soundOn != 1);
    // Comes after the switch has changed, so the click is heard on turning sound on and not on
    // turning it off.
    Play_ButtonClick();
    StoreSwitches();
}

void GameSoundManager::FlipMusic() {
    // Stop_Music acts only while the switch is still on, and Play_Music only once it is on. With
    // the flip between them, exactly one of the two takes effect.
    Stop_Music();
    musicOn = musicOn != 1;
    Play_Music();
    StoreSwitches();
}

void GameSoundManager::SetSoundAndMusic(bool on) {
    SetSound(on);
    if (!on) Stop_Music();
    musicOn = on;
    Play_Music();
    StoreSwitches();
}

void GameSoundManager::StoreSwitches() const {
    Prefs().SetInt("SoundOn", soundOn);
    Prefs().SetInt("MusicOn", musicOn);
}

void GameSoundManager::Play_Music() {
    if (musicOn != 1) return;
    // A fade that is still under way would otherwise stop the music again.
    StopRoutine("FadeOut");
    gameplayMusic->volume = OriginalMusicVolume;
    if (!gameplayMusic->playing()) gameplayMusic->Play();
}

void GameSoundManager::Stop_Music() {
    if (musicOn == 1) StartRoutine("FadeOut", FadeOut(gameplayMusic, kMusicFadePerFrame));
}

Routine GameSoundManager::FadeOut(Sound sound, float step) {
    // The music may already be quieter than usual, for instance when an earlier fade was cut
    // short, so its noted volume is restored rather than the present one.
    const float startVolume = sound == gameplayMusic ? OriginalMusicVolume : sound->volume;
    while (sound->volume > 0.05f) {
        sound->volume = MoveTowards(sound->volume, 0, step);
        co_await NextFrame();
    }
    // Stopped before the volume goes back up, so the restored level is not heard.
    sound->Stop();
    sound->volume = startVolume;
}

void GameSoundManager::Play_Sound(const Sound& sound) {
    if (!sound->playing()) PlayIfOn(sound);
}

void GameSoundManager::StopAndPlay_Sound(const Sound& sound) {
    sound->Stop();
    PlayIfOn(sound);
}

void GameSoundManager::PlayAfter(const Sound& sound, float time) {
    // The switch is asked before the wait and not again after it, unlike the delayed forms below,
    // which ask again through PlayIfOn.
    if (soundOn == 1) StartRoutine(PlayClip(sound, time));
}

void GameSoundManager::Play_Sound(const Sound& sound, float time) {
    if (soundOn == 1) StartRoutine(Play_SoundDly(sound, time));
}

void GameSoundManager::StopAndPlay_Sound(const Sound& sound, float time) {
    if (soundOn == 1) StartRoutine(StopAndPlay_SoundDly(sound, time));
}

Routine GameSoundManager::PlayClip(Sound Clip, float time) {
    co_await Seconds(time);
    Clip->Play();
}

Routine GameSoundManager::Play_SoundDly(Sound sound, float time) {
    co_await Seconds(time);
    Play_Sound(sound);
}

Routine GameSoundManager::StopAndPlay_SoundDly(Sound sound, float time) {
    co_await Seconds(time);
    StopAndPlay_Sound(sound);
}

void GameSoundManager::ChangeSoundVolume(const Sound& sound, float time, float value) {
    if ((sound == gameplayMusic ? musicOn : soundOn) == 1)
        StartRoutine(_ChangeVolume(sound, time, Clamp01(value)));
}

Routine GameSoundManager::_ChangeVolume(Sound sound, float time, float value) {
    co_await NextPhysicsStep();
    // Each step starts from the present volume, so it closes a share t of the gap that is left:
    // from 1 toward 0, a t of 0.25 gives 0.75, and a following 0.5 gives 0.375.
    co_await Over(
        time, [&](float t) { sound->volume = Lerp(sound->volume, value, t); }, NextPhysicsStep());
}

void GameSoundManager::StopActiveSoundsOnExitAndClearList() {
    // The list is emptied as it is taken, so a second call stops nothing twice.
    for (const Sound& sound : std::exchange(listStopSoundOnExit, {})) sound->Stop();
}

}  // namespace playhouse
