/*
 * Passes each call on to the mixer, which holds the voices, so a source keeps no playing state of
 * its own.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixer.h"

namespace playhouse {

void AudioSource::Play() {
    // Ends the source's earlier main sound but lets its one-shots ring on.
    Audio().Stop(*this, false);
    Audio().Start(*this, clip, false);
}

void AudioSource::PlayOneShot(std::string_view sound) {
    Audio().Start(*this, sound, true);
}

void AudioSource::Stop() {
    Audio().Stop(*this, true);
}

bool AudioSource::playing() const {
    return std::ranges::any_of(Audio().voices_,
                               [this](const auto& voice) { return voice.source.get() == this; });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace playhouse
