/*
 * Holds sound as one flat array of samples x channels floats whose size is fixed when the clip is
 * built. The array starts silent and is filled by SetData or, for a Synthesised clip, by a stored
 * function that runs at the first access. GetData and SetData both go through Data(), which calls
 * Realize while that function is still set, so neither sees the array before it is made. Offsets
 * count frames and are multiplied by the channel count to index the array.
 */
#include "engine/media/audio_clip.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::media {

// data_ is sized from the limited members, which works because they are declared before it. A
// request for 0 samples in 2 channels gives 2 floats of silence, so the array is never empty.
AudioClip::AudioClip(std::string clipName, int lengthSamples, int channels, int frequency)
    : name(std::move(clipName)),
      samples_(std::max(1, lengthSamples)),
      channels_(std::clamp(channels, 1, kMaxChannels)),
      frequency_(std::max(1, frequency)),
      data_(static_cast<std::size_t>(samples_) * static_cast<std::size_t>(channels_), 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    return std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Synthesised(std::string name, int lengthSamples, int channels, int frequency,
                                                  std::function<std::vector<float>()> make) {
    // The sizes are settled here, so Samples() and Length() answer without running make.
    auto clip = Create(std::move(name), lengthSamples, channels, frequency);
    clip->make_ = std::move(make);
    return clip;
}

void AudioClip::Realize() const {
    // Taken out first: a second read during `make` finds nothing left to make.
    std::function<std::vector<float>()> make = std::move(make_);
    // A moved-from std::function may still hold something; only this makes the test in Data() fail
    // from now on.
    make_ = nullptr;
    std::vector<float> made = make();
    if (made.size() == data_.size()) {
        data_ = std::move(made);
        return;
    }
    if (made.size() > data_.size()) {
        Log::Warning("AudioClip: clip '" + name + "' was made " + std::to_string(made.size()) + " samples long for " +
                     std::to_string(data_.size()) + "; the rest is cut");
    }
    // A shorter result keeps the zeros behind it: 6 floats made for a clip of 8 leave the last 2
    // silent.
    std::copy_n(made.begin(), std::min(made.size(), data_.size()), data_.begin());
}

float AudioClip::Length() const {
    return static_cast<float>(static_cast<double>(samples_) / static_cast<double>(frequency_));
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    if (offsetSamples < 0 || offsetSamples >= samples_) {
        Log::Error("AudioClip::GetData: offset " + std::to_string(offsetSamples) + " is outside clip '" + name +
                   "' of " + std::to_string(samples_) + " samples");
        return false;
    }
    const std::vector<float>& data = Data();
    const std::size_t total = data.size();
    // Frame 3 of a stereo clip starts at index 6. The offset check above keeps this below total,
    // so the loop only has to wrap at the end.
    std::size_t pos = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
    for (float& value : out) {
        value = data[pos];
        pos = pos + 1 == total ? 0 : pos + 1;
    }
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (offsetSamples < 0 || offsetSamples >= samples_) {
        Log::Error("AudioClip::SetData: offset " + std::to_string(offsetSamples) + " is outside clip '" + name +
                   "' of " + std::to_string(samples_) + " samples");
        return false;
    }
    (void)Data();  // the made samples first, so that these land on them
    const std::size_t total = data_.size();
    // The cap keeps a wrapping write from reaching the samples it wrote first.
    const std::size_t count = std::min(data.size(), total);
    std::size_t pos = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
    for (std::size_t i = 0; i < count; ++i) {
        data_[pos] = data[i];
        pos = pos + 1 == total ? 0 : pos + 1;
    }
    return true;
}

}  // namespace engine::media
