#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::media {

// A sound held in memory as float samples (-1..1), interleaved by channel.
// "Samples" counts samples per channel (frames); offsets are in samples per channel.
// Shared through std::shared_ptr (caches, sources and the microphone hold the same clip).
class AudioClip {
public:
    static constexpr int kMaxChannels = 16;

    // A silent clip; lengthSamples, channels and frequency below 1 become 1, channels
    // above kMaxChannels become kMaxChannels.
    AudioClip(std::string clipName, int lengthSamples, int channels, int frequency);

    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // A clip whose samples `make` gives the first time anything reads or changes them, for
    // sounds made in code that a game may never play. `make` runs once, on the thread of
    // that first use (a mixer reads a clip it is given to play before it plays it), and
    // returns up to lengthSamples x channels interleaved floats; any left over stay silent.
    static std::shared_ptr<AudioClip> Synthesised(std::string name, int lengthSamples, int channels, int frequency,
                                                  std::function<std::vector<float>()> make);

    std::string name;

    int Samples() const { return samples_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    // Length in seconds: samples / frequency.
    float Length() const;

    // Fills out with out.size() interleaved floats starting at offsetSamples; reading
    // past the end wraps to the start (as a looping capture buffer does). False (and
    // out left alone) when the offset is outside the clip.
    [[nodiscard]] bool GetData(std::span<float> out, int offsetSamples) const;
    // Writes data.size() interleaved floats starting at offsetSamples, wrapping past the
    // end; data longer than the clip is cut to the clip. False when the offset is outside.
    [[nodiscard]] bool SetData(std::span<const float> data, int offsetSamples);

    // All samples, interleaved (samples x channels floats).
    const std::vector<float>& Data() const {
        if (make_) [[unlikely]] Realize();
        return data_;
    }

private:
    // Runs `make` of a Synthesised clip that has not been made yet.
    void Realize() const;

    int samples_ = 1;
    int channels_ = 1;
    int frequency_ = 1;
    mutable std::vector<float> data_;
    mutable std::function<std::vector<float>()> make_;
};

}  // namespace engine::media
