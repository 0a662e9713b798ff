/*
 * Turns a decoder's interleaved floats into a clip, checking channels, then emptiness, then
 * length, before it allocates anything. The channel check has to come first because the frame
 * count divides by it.
 */
#include "engine/media/audio_read_result.h"

#include <climits>

namespace engine::media {

AudioReadResult AudioReadResult::FromSamples(std::string clipName, std::span<const float> samples, int channels,
                                             int frequency, const std::string& formatName) {
    if (channels < 1) {
        return {nullptr, formatName + " stream has no channels"};
    }
    // An incomplete last frame is dropped: 7 stereo floats give 3 frames, and 6 floats are stored.
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    if (frames == 0) {
        return {nullptr, formatName + " stream holds no samples"};
    }
    if (samples.size() > kMaxSamples || frames > static_cast<std::size_t>(INT_MAX)) {
        return {nullptr, formatName + " sound is too long"};
    }
    auto clip = AudioClip::Create(std::move(clipName), static_cast<int>(frames), channels, frequency);
    if (!clip->SetData(samples.first(frames * static_cast<std::size_t>(channels)), 0)) {
        return {nullptr, "could not store samples"};
    }
    return {clip, ""};
}

}  // namespace engine::media
