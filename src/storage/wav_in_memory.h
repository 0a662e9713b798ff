#pragma once

#include <cstdint>
#include <vector>

namespace engine::media {
class AudioClip;
}

// Builds the bytes of a 16-bit PCM WAV file in memory; the same bytes SavWav writes.
class WavInMemory {
public:
    // The 44-byte header, then the clip's samples, interleaved as the clip holds them,
    // each times 32767 and cut toward zero (samples outside -1..1 clamped first): what
    // engine::media::Wav::Encode gives. Empty when the clip is too long for a WAV file.
    static std::vector<std::uint8_t> Build(const engine::media::AudioClip& clip);
};
