#pragma once

#include <deque>

#include "platform/platform.h"

namespace playhouse {

/// The hub's music or its sounds, beside an audio source. The first of a kind outlives the loads between the
/// hub's scenes, and leaves when a game begins. Each begins as its switch was last left.
class HubAudio : public Component {
public:
    Ref<AudioSource> audioSource;

    bool on() const { return audioSource->volume > 0; }

protected:
    template <typename Self>
    void Settle(Self& self) {
        audioSource = object().Get<AudioSource>();
        object().KeepAcrossScenes();
        if (InstanceOf<Self>()) return object().Destroy();
        InstanceOf<Self>() = self;
    }

    void OnFrame() override;
};

class MusicBase : public HubAudio {
public:
    static Ref<MusicBase>& Instance() { return InstanceOf<MusicBase>(); }

    /// The hub's tune, and then those of the level game.
    std::vector<std::string> bg_music;
    std::string lastMusic;

    /// Stores it as "Music".
    void Switch(bool music);

    /// Once through.
    void PlayMusic(const std::string& clip);
    /// Any but the first.
    void PlayMusicRandom(const std::vector<std::string>& clip);
    void StopMusic() { audioSource->Stop(); }
    Routine MenuMusicPlay(std::string clip);

protected:
    void OnCreate() override;
    void OnStart() override;
};

class SoundBase : public HubAudio {
public:
    static Ref<SoundBase>& Instance() { return InstanceOf<SoundBase>(); }

    /// The mixer's value that the hub's sound switch turns up or down.
    static constexpr const char* kMixerValue = "soundVolume";

    std::string click;
    std::vector<std::string> swish;  ///< A popup opens; a popup closes.
    std::string coins;
    std::string ReadyGo;
    std::vector<std::string> WinClip;

    /// Stores it as "Sound".
    void Switch(bool sound);
    /// Turns the mixer's value for the hub's sounds up, or down to silence.
    static void SetMixer(bool sound);

    void PlaySound(const std::string& clip) { audioSource->PlayOneShot(clip); }
    void PlaySoundsRandom(const std::vector<std::string>& clip) { PlaySound(Random().Pick(clip)); }
    /// Not twice within a hundredth of a second.
    void PlayLimitSound(const std::string& clip);

protected:
    void OnCreate() override;

private:
    Routine ForgetOldestClip();

    std::deque<std::string> clipsPlaying;
};

inline SoundBase& HubSounds() {
    return *SoundBase::Instance();
}

inline void PlayHubClick() {
    HubSounds().PlaySound(HubSounds().click);
}

}  // namespace playhouse
