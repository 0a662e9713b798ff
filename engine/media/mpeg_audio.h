#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/media/audio_read_result.h"

namespace engine::media {

// MPEG audio (layers 1 to 3) read by libmpg123 from memory, as float samples.
class MpegAudio {
public:
    // The whole stream decoded; a clip named clipName, or the reason the bytes hold no
    // playable MPEG audio. Bytes cut inside a frame give the frames before the cut.
    static AudioReadResult Decode(std::span<const std::uint8_t> bytes, std::string clipName = "");
};

}  // namespace engine::media
