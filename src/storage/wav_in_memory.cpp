#include "src/storage/wav_in_memory.h"

#include <cstring>
#include <limits>

#include "engine/media/audio_clip.h"
#include "engine/media/wav.h"
#include "src/storage/sav_wav.h"

namespace {

void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t value) {
    out[at] = static_cast<std::uint8_t>(value & 0xff);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

void PutTag(std::vector<std::uint8_t>& out, std::size_t at, const char* tag) { std::memcpy(&out[at], tag, 4); }

}  // namespace

void WavInMemory::ConvertClip(std::vector<std::uint8_t>& stream, const engine::media::AudioClip& clip) {
    const std::vector<float>& samples = clip.Data();
    std::size_t at = stream.size();
    stream.resize(at + samples.size() * 2);
    for (float sample : samples) {
        Put16(stream, at, static_cast<std::uint16_t>(engine::media::Wav::ToPcm16(sample)));
        at += 2;
    }
}

void WavInMemory::WriteHeader(std::vector<std::uint8_t>& stream, const engine::media::AudioClip& clip) {
    const std::size_t header = SavWav::HEADER_SIZE;
    if (stream.size() < header) stream.resize(header);
    const std::uint32_t channels = static_cast<std::uint32_t>(clip.Channels());
    const std::uint32_t rate = static_cast<std::uint32_t>(clip.Frequency());
    const std::uint32_t dataSize = static_cast<std::uint32_t>(clip.Samples()) * channels * 2;
    PutTag(stream, 0, "RIFF");
    Put32(stream, 4, static_cast<std::uint32_t>(stream.size() - 8));
    PutTag(stream, 8, "WAVE");
    PutTag(stream, 12, "fmt ");
    Put32(stream, 16, 16);
    Put16(stream, 20, 1);
    Put16(stream, 22, static_cast<std::uint16_t>(channels));
    Put32(stream, 24, rate);
    Put32(stream, 28, channels * 2 * rate);
    Put16(stream, 32, static_cast<std::uint16_t>(channels * 2));
    Put16(stream, 34, 16);
    PutTag(stream, 36, "data");
    Put32(stream, 40, dataSize);
}

std::vector<std::uint8_t> WavInMemory::Build(const engine::media::AudioClip& clip) {
    const std::uint64_t dataSize = static_cast<std::uint64_t>(clip.Data().size()) * 2;
    if (dataSize + SavWav::HEADER_SIZE - 8 > std::numeric_limits<std::uint32_t>::max()) return {};
    std::vector<std::uint8_t> stream(SavWav::HEADER_SIZE, 0);
    ConvertClip(stream, clip);
    WriteHeader(stream, clip);
    return stream;
}
