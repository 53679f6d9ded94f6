/*
 * Keeps one voice for each sound being played and counts its time down itself, so sounds end on
 * schedule with or without a device. Start adds a voice, Stop drops those of one source, and
 * Update ages the rest, passes on their loudness and drops the finished. A voice may hold a device
 * channel, which has to be released when the voice goes, or the device could not use it again.
 */
#include "platform/audio/mixer.h"

#include <fstream>

#include "platform/app.h"
#include "platform/audio/sound_device.h"
#include "platform/scene/object.h"

namespace playhouse {
namespace {

constexpr float kSilentDecibels = -80;
constexpr std::size_t kStartsKept = 100;

std::filesystem::path FileOf(std::string_view sound) {
    return AssetFolder() / fmt::format("{}.wav", sound);
}

/// Every baked sound is a plain header and 16-bit mono samples. Nothing for any other file, or one cut short.
std::optional<float> SecondsIn(const std::filesystem::path& file) {
    constexpr std::size_t kHeaderBytes = 44;
    std::string header(kHeaderBytes, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), kHeaderBytes);
    if (!header.starts_with("RIFF") || header.substr(8, 4) != "WAVE" || header.substr(36, 4) != "data")
        return {};

    std::uintmax_t sampleBytes = 0;
    // The sample size is the header's last four bytes, lowest byte first, so they are read from
    // the back.
    for (int i = 1; i <= 4; ++i) sampleBytes = sampleBytes << 8 | std::uint8_t(header[kHeaderBytes - i]);
    std::error_code error;
    const std::uintmax_t fileBytes = std::filesystem::file_size(file, error);
    if (error || sampleBytes == 0 || fileBytes < kHeaderBytes + sampleBytes) return {};
    // For example, 88200 bytes are 44100 samples, which last one second.
    return static_cast<float>(sampleBytes) / sizeof(std::int16_t) / SoundDevice::kSampleRate;
}

}  // namespace

Mixer::Mixer(bool useDevice) : device_(useDevice ? SoundDevice::Open() : nullptr) {}

Mixer::~Mixer() = default;

void Mixer::SetValue(std::string_view name, float decibels) {
    values_[std::string(name)] = decibels;
}

float Mixer::GetValue(std::string_view name) const {
    const auto found = values_.find(name);
    // A name that was never set counts as 0 decibels, a factor of 1.
    return found == values_.end() ? 0 : found->second;
}

float Mixer::LengthOf(std::string_view sound) {
    if (const auto known = lengths_.find(sound); known != lengths_.end()) return known->second;
    const std::optional<float> seconds = SecondsIn(FileOf(sound));
    if (!seconds) Logs().Fault(fmt::format("Cannot read the sound {}", FileOf(sound).string()));
    // A failed read is remembered as 0, so the file is not tried again and Start refuses the
    // sound.
    return lengths_[std::string(sound)] = seconds.value_or(0);
}

float Mixer::LoudnessOf(const Voice& voice) const {
    if (!voice.source || voice.source->mute) return 0;
    const float decibels = GetValue(voice.source->mixerValue);
    // Every 20 decibels are a factor of ten: at -20 a volume of 0.5 comes out as 0.05.
    return decibels <= kSilentDecibels ? 0 : voice.source->volume * std::pow(10.f, decibels / 20);
}

void Mixer::Start(AudioSource& source, std::string_view sound, bool oneShot) {
    if (sound.empty() || !source.enabled() || !source.object().active() || LengthOf(sound) == 0) return;
    // A one-shot never loops, even from a looping source, so it runs out by itself.
    Voice voice{source, std::string(sound), oneShot, source.loop && !oneShot, LengthOf(sound)};
    // With no device, or no free channel, the channel stays -1; the voice still runs its time and
    // counts as playing.
    if (device_) voice.channel = device_->Start(FileOf(sound), voice.loop, LoudnessOf(voice));
    // Judged at the start only: a sound that begins muted is not listed when it is unmuted later.
    if (LoudnessOf(voice) > 0) started_.push_back(voice.sound);
    if (started_.size() > kStartsKept) started_.erase(started_.begin());
    voices_.push_back(std::move(voice));
}

void Mixer::Stop(const AudioSource& source, bool oneShotsToo) {
    std::erase_if(voices_, [&](const Voice& voice) {
        const bool stops = voice.source.get() == &source && (oneShotsToo || !voice.oneShot);
        if (stops && device_) device_->Release(voice.channel, true);
        return stops;
    });
}

std::vector<std::string> Mixer::Audible() const {
    std::vector<std::string> sounds;
    for (const Voice& voice : voices_) {
        if (LoudnessOf(voice) > 0) sounds.push_back(voice.sound);
    }
    return sounds;
}

std::vector<std::string> Mixer::TakeStarted() {
    return std::exchange(started_, {});
}

void Mixer::Update() {
    for (Voice& voice : voices_) {
        // A looping voice keeps its full length, so it never runs out. Real time is used, so the
        // time scale does not matter.
        if (!voice.loop && !paused_) voice.secondsLeft -= Time().realDelta();
        if (device_) device_->SetLoudness(voice.channel, LoudnessOf(voice));
    }
    std::erase_if(voices_, [&](const Voice& voice) {
        const bool over = voice.secondsLeft <= 0 || !voice.source;
        // A voice that ran out may finish its last samples on the device; one whose source has
        // gone is cut short.
        if (over && device_) device_->Release(voice.channel, !voice.source);
        return over;
    });
    if (device_) device_->Tidy();
}

void Mixer::SetPaused(bool paused) {
    paused_ = paused;
    if (device_) device_->SetPaused(paused);
}

}  // namespace playhouse
