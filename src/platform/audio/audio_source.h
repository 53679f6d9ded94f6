#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace playhouse {

/// Plays baked sounds, such as "common/click". Whether it is playing follows the app's real time, not the
/// device, so all works in silence. It stops when it is disabled; a missing sound is a fault that names the
/// file.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    /// Silent, but running on.
    bool mute = false;
    bool playOnEnable = false;
    /// The name of a mixer value that also sets its loudness, if any.
    std::string mixerValue;

    /// From the beginning.
    void Play();
    /// On top of whatever it is playing.
    void PlayOneShot(std::string_view sound);
    void Stop();
    bool playing() const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace playhouse
