#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/media/audio_clip.h"
#include "engine/media/audio_read_result.h"

namespace engine::media {

using WavReadResult = AudioReadResult;

// WAV files. Writing gives 16-bit PCM with the plain 44-byte header ("RIFF", "WAVE",
// "fmt " of 16 bytes, "data"), samples interleaved as the clip holds them. Reading takes
// RIFF/WAVE files of PCM (8, 16, 24 or 32 bit) or 32-bit float, skips chunks it does not
// know (also before "fmt " and "data"), and refuses anything damaged without reading
// outside the given bytes.
class Wav {
public:
    static constexpr int kHeaderSize = 44;
    // ReadFile takes no larger file.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

    // A clip sample (-1..1) to 16-bit: times 32767, cut toward zero. Values outside
    // -1..1 are clamped first; NaN gives 0.
    static std::int16_t ToPcm16(float sample);

    // The complete file bytes; empty only when the clip is too long for a WAV (4 GiB).
    static std::vector<std::uint8_t> Encode(const AudioClip& clip);
    // The clip is named clipName.
    static WavReadResult Decode(std::span<const std::uint8_t> bytes, std::string clipName = "");

    // Writes Encode(clip) to path, replacing the file; false with a reason in *error.
    [[nodiscard]] static bool WriteFile(const std::string& path, const AudioClip& clip,
                                        std::string* error = nullptr);
    // The clip is named after the file name without extension.
    static WavReadResult ReadFile(const std::string& path);
};

}  // namespace engine::media
