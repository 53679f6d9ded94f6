#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"

namespace playhouse {

class SoundDevice;

/// Everything that sounds, and the device that it sounds on, if there is one.
class Mixer {
public:
    explicit Mixer(bool useDevice);
    ~Mixer();

    /// In decibels: 0 changes nothing, and -80 is silence.
    void SetValue(std::string_view name, float decibels);
    float GetValue(std::string_view name) const;

    float LengthOf(std::string_view sound);

    /// The sounds that can be heard now: playing, not muted and not turned down to nothing.
    std::vector<std::string> Audible() const;
    /// The sounds that began audibly since the last call (the latest hundred).
    std::vector<std::string> TakeStarted();

    /// Once a frame: ends what has run out, and passes the sources' settings on to the device.
    void Update();
    /// Holds every sound where it is, those that begin meanwhile too.
    void SetPaused(bool paused);

private:
    friend class AudioSource;

    /// One sound being played by a source.
    struct Voice {
        Ref<AudioSource> source;
        std::string sound;
        bool oneShot = false;
        bool loop = false;
        float secondsLeft = 0;
        int channel = -1;
    };

    void Start(AudioSource& source, std::string_view sound, bool oneShot);
    void Stop(const AudioSource& source, bool oneShotsToo);
    float LoudnessOf(const Voice& voice) const;

    std::unique_ptr<SoundDevice> device_;  ///< Empty when the game runs in silence.
    bool paused_ = false;
    std::vector<Voice> voices_;
    std::vector<std::string> started_;
    std::map<std::string, float, std::less<>> values_;
    std::map<std::string, float, std::less<>> lengths_;
};

Mixer& Audio();

}  // namespace playhouse
