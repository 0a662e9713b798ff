#pragma once

#include <cstdint>
#include <string>

namespace zeltor::service {

// A small RGB PNG (uncompressed deflate blocks) of width x height: a two-colour checker pattern
// of the given colours, so that different seeds give visibly different pictures.
std::string MakePng(int width, int height, uint32_t rgbA, uint32_t rgbB);
// A 16-bit PCM mono WAV holding a sine tone.
std::string MakeWav(double frequencyHz, double seconds, int sampleRate = 8000);

}  // namespace zeltor::service
