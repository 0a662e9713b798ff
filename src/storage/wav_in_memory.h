#pragma once

#include <cstdint>
#include <vector>

namespace engine::media {
class AudioClip;
}

// Builds the bytes of a 16-bit PCM WAV file in memory; the same bytes SavWav writes.
class WavInMemory {
public:
    // Appends the clip's samples, interleaved as the clip holds them, each times 32767
    // and cut toward zero; samples outside -1..1 are clamped first.
    static void ConvertClip(std::vector<std::uint8_t>& stream, const engine::media::AudioClip& clip);
    // Writes the 44-byte header over the start of the stream (growing it when shorter),
    // with the total length taken from the stream.
    static void WriteHeader(std::vector<std::uint8_t>& stream, const engine::media::AudioClip& clip);
    // Header place, samples, header. Empty when the clip is too long for a WAV file.
    static std::vector<std::uint8_t> Build(const engine::media::AudioClip& clip);
};
