/*
 * Leaves the encoding to the engine, with no format rules here.
 */
#include "src/storage/wav_in_memory.h"

#include "engine/media/wav.h"

std::vector<std::uint8_t> WavInMemory::Build(const engine::media::AudioClip& clip) {
    return engine::media::Wav::Encode(clip);
}
