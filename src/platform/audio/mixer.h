#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace playhouse {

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
    void SetPaused(bool paused);
};

Mixer& Audio();

}  // namespace playhouse
