#include "platform/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace playhouse {
namespace {

constexpr int kChannels = 32;
constexpr int kBufferSamples = 512;
/// Long enough that a sound cut short does not click.
constexpr int kCutMilliseconds = 40;

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {};
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {};
    }
    auto device = std::make_unique<SoundDevice>();
    device->channels_.resize(Mix_AllocateChannels(kChannels));
    return device;
}

SoundDevice::~SoundDevice() {
    channels_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SoundDevice::Start(const std::filesystem::path& file, bool loop, float loudness) {
    const auto free =
        std::ranges::find_if(channels_, [](const Channel& channel) { return !channel.samples; });
    Mix_Chunk* const samples = free == channels_.end() ? nullptr : Mix_LoadWAV(file.c_str());
    if (!samples) return -1;

    const int channel = static_cast<int>(free - channels_.begin());
    *free = {{samples, Mix_FreeChunk}, true};
    SetLoudness(channel, loudness);
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    return channel;
}

void SoundDevice::SetLoudness(int channel, float loudness) {
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::clamp(loudness, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void SoundDevice::Release(int channel, bool cutShort) {
    if (channel < 0) return;
    channels_[channel].taken = false;
    if (cutShort && Mix_FadeOutChannel(channel, kCutMilliseconds) == 0) Mix_HaltChannel(channel);
}

void SoundDevice::SetPaused(bool paused) {
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

void SoundDevice::Tidy() {
    for (int channel = 0; channel < std::ssize(channels_); ++channel) {
        if (!channels_[channel].taken && !Mix_Playing(channel)) channels_[channel].samples.reset();
    }
}

}  // namespace playhouse
