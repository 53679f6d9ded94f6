#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace playhouse {

/// The sound card: a number of channels, each of which plays one file.
class SoundDevice {
public:
    static constexpr int kSampleRate = 44100;

    /// Nothing when the machine has no device.
    static std::unique_ptr<SoundDevice> Open();
    ~SoundDevice();

    /// The channel, which is the caller's until released; -1 when none is free or the file is unreadable.
    int Start(const std::filesystem::path& file, bool loop, float loudness);
    void SetLoudness(int channel, float loudness);
    /// Unless cut short, the sound plays on to its end.
    void Release(int channel, bool cutShort);
    void SetPaused(bool paused);
    /// Frees the samples that have been played.
    void Tidy();

private:
    struct Channel {
        std::shared_ptr<Mix_Chunk> samples;
        bool taken = false;
        // Shared with the device's thread, which glides the one towards the other so that nothing clicks.
        std::atomic<float> loudness = 0;
        std::atomic<float> wantedLoudness = 0;
    };

    static void ApplyLoudness(int index, void* stream, int bytes, void* channel);

    std::array<Channel, 32> channels_;
    bool paused_ = false;
};

}  // namespace playhouse
