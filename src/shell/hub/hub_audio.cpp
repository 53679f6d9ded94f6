/*
 * Plays the hub's music and sounds through two components, each kept to a single living instance.
 * `Settle` must come first in each `OnCreate`, since it fetches the audio source whose volume is
 * then set from the stored switch. From there on the volume is the switch's state, which `on()`
 * reads.
 */
#include "shell/hub/hub_audio.h"

#include "shell/bridge/hub_return.h"

namespace playhouse {
void HubAudio::OnFrame() {
    if (!InHub() && !InLevelGame()) object().Destroy();
}

void MusicBase::OnCreate() {
    Settle(*this);
    audioSource->volume = Prefs().GetFloat("Music", 1) > 0 ? 1 : 0;
}

void MusicBase::OnStart() {
    // A later copy, which `Settle` has already destroyed, must not start the tune a second time.
    if (Instance().get() != this) return;
    if (InHub() || Scenes().active() == "map") PlayMusic(bg_music.at(0));
    if (Scenes().active() == "game") PlayMusicRandom(bg_music);
}

void MusicBase::Switch(bool music) {
    audioSource->volume = music ? 1 : 0;
    Prefs().SetFloat("Music", audioSource->volume);
}

void MusicBase::PlayMusic(const std::string& clip) {
    audioSource->clip = clip;
    audioSource->Play();
}

void MusicBase::PlayMusicRandom(const std::vector<std::string>& clip) {
    // The draw begins at index 1, so a list of fewer than two clips has nothing to draw from.
    if (clip.size() < 2) return;
    lastMusic = clip[Random().Int(1, std::ssize(clip) - 1)];
    PlayMusic(lastMusic);
}

Routine MusicBase::MenuMusicPlay(std::string clip) {
    PlayMusic(clip);
    const float length = Audio().LengthOf(clip);
    co_await Seconds(length);
}

void SoundBase::OnCreate() {
    Settle(*this);
    const bool sound = Prefs().GetInt("Sound", 1) != 0;
    audioSource->volume = sound ? 1 : 0;
    audioSource->mixerValue = kMixerValue;
    SetMixer(sound);
}

void SoundBase::Switch(bool sound) {
    audioSource->volume = sound ? 1 : 0;
    Prefs().SetInt("Sound", sound ? 1 : 0);
    SetMixer(sound);
}

void SoundBase::SetMixer(bool sound) {
    Audio().SetValue(kMixerValue, sound ? 1 : -80);
}

void SoundBase::PlayLimitSound(const std::string& clip) {
    if (std::ranges::count(clipsPlaying, clip) > 0) return;
    clipsPlaying.push_back(clip);
    PlaySound(clip);
    StartRoutine(ForgetOldestClip());
}

Routine SoundBase::ForgetOldestClip() {
    co_await Seconds(0.01f);
    // Each wait is equally long, so the front of the queue is the clip whose time is up.
    clipsPlaying.pop_front();
}

}  // namespace playhouse
