#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "engine/media/audio_clip.h"

namespace engine::media {

// The outcome of decoding a sound: a clip, or no clip and the reason.
struct AudioReadResult {
    // Decoded sounds longer than this many samples (all channels) are refused, so a
    // small file cannot make a decoder fill memory (64 Mi floats, 256 MiB).
    static constexpr std::size_t kMaxSamples = 64u * 1024u * 1024u;

    std::shared_ptr<AudioClip> clip;
    std::string error;
    explicit operator bool() const { return clip != nullptr; }

    // A clip of the interleaved samples a decoder produced, or the reason there is none
    // (no samples, too long), the reason starting with formatName.
    static AudioReadResult FromSamples(std::string clipName, std::span<const float> samples, int channels,
                                       int frequency, const std::string& formatName);
};

}  // namespace engine::media
