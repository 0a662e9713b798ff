#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/media/audio_read_result.h"

namespace engine::media {

// Ogg Vorbis sounds (read only), decoded by libvorbisfile from memory.
class OggVorbis {
public:
    // The whole stream decoded to float samples; a clip named clipName, or the reason
    // the bytes are not a readable Ogg Vorbis stream.
    static AudioReadResult Decode(std::span<const std::uint8_t> bytes, std::string clipName = "");
};

}  // namespace engine::media
