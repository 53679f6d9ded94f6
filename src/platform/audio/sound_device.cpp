/*
 * Plays files on SDL_mixer channels while the device's own thread sets their loudness. The caller
 * writes only the wanted loudness, and ApplyLoudness glides the actual one towards it, sample by
 * sample. A channel is free when it has no samples: Release merely gives it up, and Tidy, called
 * regularly, halts what has faded out and frees what has stopped.
 */
#include "platform/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <span>

#include "platform/core/math.h"

namespace playhouse {
namespace {

constexpr int kBufferSamples = 512;
/// From full loudness to silence: too quick to hear as a fade, and too slow to click.
constexpr float kGlideSeconds = 0.015f;

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a screenful of complaints, which would bury what the user needs to read.
void HushAlsa() {
    using Handler = decltype(&IgnoreComplaint);
    // Looked up at run time, so the program needs no link to ALSA and runs on where the library is
    // absent.
    const auto setHandler =
        reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreComplaint);
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    HushAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {};
    // The final 0 allows no change of format, so SDL converts for the card and ApplyLoudness can
    // count on 16-bit mono at kSampleRate.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {};
    }
    auto device = std::make_unique<SoundDevice>();
    Mix_AllocateChannels(static_cast<int>(device->channels_.size()));
    return device;
}

SoundDevice::~SoundDevice() {
    Mix_HaltChannel(-1);
    // The chunks must be freed before the audio is closed, not later with the members.
    for (Channel& channel : channels_) channel.samples.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SoundDevice::Start(const std::filesystem::path& file, bool loop, float loudness) {
    const auto free =
        std::ranges::find_if(channels_, [](const Channel& channel) { return !channel.samples; });
    Mix_Chunk* const samples = free == channels_.end() ? nullptr : Mix_LoadWAV(file.c_str());
    if (!samples) return -1;

    const int channel = static_cast<int>(free - channels_.begin());
    free->samples = {samples, Mix_FreeChunk};
    free->taken = true;
    SetLoudness(channel, loudness);
    // Starts at the wanted loudness, instead of gliding from whatever the channel's last sound
    // left behind.
    free->loudness = free->wantedLoudness.load();
    // The effect lasts until the channel has finished playing.
    Mix_RegisterEffect(channel, ApplyLoudness, nullptr, &*free);
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    if (paused_) Mix_Pause(channel);
    return channel;
}

void SoundDevice::ApplyLoudness(int /*index*/, void* stream, int bytes, void* channel) {
    Channel& playing = *static_cast<Channel*>(channel);
    const float wanted = playing.wantedLoudness;
    float loudness = playing.loudness;
    for (Sint16& sample : std::span(static_cast<Sint16*>(stream), bytes / sizeof(Sint16))) {
        // A full glide takes 0.015 * 44100, about 662 samples, and may run across several buffers.
        loudness = MoveTowards(loudness, wanted, 1 / (kGlideSeconds * kSampleRate));
        sample = static_cast<Sint16>(sample * loudness);
    }
    playing.loudness = loudness;
}

void SoundDevice::SetLoudness(int channel, float loudness) {
    if (channel >= 0) channels_[channel].wantedLoudness = Clamp01(loudness);
}

void SoundDevice::Release(int channel, bool cutShort) {
    if (channel < 0) return;
    // The samples stay for now, which keeps Start from reusing the channel while it still sounds.
    channels_[channel].taken = false;
    if (cutShort) SetLoudness(channel, 0);
}

void SoundDevice::SetPaused(bool paused) {
    paused_ = paused;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

void SoundDevice::Tidy() {
    for (int index = 0; index < std::ssize(channels_); ++index) {
        Channel& channel = channels_[index];
        // A channel still taken is left alone even at loudness 0, so a muted sound runs on.
        if (channel.taken || !channel.samples) continue;
        if (channel.loudness == 0) Mix_HaltChannel(index);
        if (!Mix_Playing(index)) channel.samples.reset();
    }
}

}  // namespace playhouse
