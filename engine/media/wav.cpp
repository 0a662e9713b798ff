/*
 * Converts between sound clips and the bytes of WAV files. Encode lays out a fixed header and then
 * turns each float sample into two bytes with ToPcm16. Decode walks the chunks through a Reader,
 * keeps the format chunk's fields in a Format, and has ReadSample turn the data chunk back into
 * floats. The format chunk has to come first, since it tells how wide the samples are, and the
 * walk ends at the first data chunk. WriteFile and ReadFile put disk access around these two, and
 * no state is kept between calls.
 */
#include "engine/media/wav.h"

#include "engine/core/file_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

namespace engine::media {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kMaxFileBytes = std::numeric_limits<std::uint32_t>::max();

// The Put helpers overwrite bytes in place and never grow the vector, so Encode gives it its full
// size before the first call.
void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v) {
    out[at] = static_cast<std::uint8_t>(v & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Lowest byte first: 44100 is 0xAC44 and is stored as 44 AC 00 00.
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
    }
}

void PutTag(std::vector<std::uint8_t>& out, std::size_t at, const char* tag) {
    std::memcpy(&out[at], tag, 4);
}

// Reads little-endian values from a byte span; every read is bounds-checked.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    // Compares count with what is left instead of adding at + count, which could wrap round;
    // testing at first keeps the subtraction from going below zero. With 10 bytes, 4 at offset 8
    // fails because only 2 remain. The other accessors index straight into the span, so callers
    // must establish the range here first.
    bool Has(std::size_t at, std::size_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }
    std::uint16_t U16(std::size_t at) const {
        return static_cast<std::uint16_t>(bytes_[at] | (bytes_[at + 1] << 8));
    }
    std::uint32_t U32(std::size_t at) const {
        return static_cast<std::uint32_t>(bytes_[at]) | (static_cast<std::uint32_t>(bytes_[at + 1]) << 8) |
               (static_cast<std::uint32_t>(bytes_[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes_[at + 3]) << 24);
    }
    bool Tag(std::size_t at, const char* tag) const { return std::memcmp(&bytes_[at], tag, 4) == 0; }
    std::size_t Size() const { return bytes_.size(); }
    const std::uint8_t* At(std::size_t at) const { return &bytes_[at]; }

private:
    std::span<const std::uint8_t> bytes_;
};

struct Format {
    std::uint16_t code = 0;
    std::uint16_t channels = 0;
    std::uint32_t frequency = 0;
    std::uint16_t bits = 0;
};

// Decodes one little-endian sample at p, which must have bits / 8 readable bytes. Integers are
// divided by the size of their lowest value, so they land in -1..1. The default case means 32
// bits, as Decode lets only 8, 16, 24 and 32 through.
float ReadSample(const std::uint8_t* p, const Format& format) {
    switch (format.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
            // gives 0.9921875.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16: {
            const auto v = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
            return static_cast<float>(v) / 32768.0f;
        }
        case 24: {
            std::uint32_t u = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                              (static_cast<std::uint32_t>(p[2]) << 16);
            // Copies the sign bit of the 24-bit value into the top byte. Without it 0xFFFFFF,
            // which is -1, would be read as 16777215 and come out near 2.
            if ((u & 0x800000u) != 0) {
                u |= 0xFF000000u;
            }
            return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(u)) / 8388608.0);
        }
        default: {
            std::uint32_t u = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                              (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
            if (format.code == kFormatFloat) {
                float f = 0.0f;
                std::memcpy(&f, &u, sizeof f);
                // NaN and infinity become silence; finite values pass unchanged, even outside
                // -1..1.
                return std::isfinite(f) ? f : 0.0f;
            }
            return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(u)) / 2147483648.0);
        }
    }
}

WavReadResult Fail(std::string error) {
    return {nullptr, std::move(error)};
}

}  // namespace

std::int16_t Wav::ToPcm16(float sample) {
    // Must come before the clamp, which lets NaN through, and converting NaN to an integer is
    // undefined.
    if (std::isnan(sample)) {
        return 0;
    }
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    // 0.5 gives 16383.5 and so 16383. The lowest result is -32767, so -32768 is never written; as
    // ReadSample divides by 32768, a full-scale 1.0 reads back slightly below 1.
    return static_cast<std::int16_t>(std::trunc(clamped * 32767.0f));
}

std::vector<std::uint8_t> Wav::Encode(const AudioClip& clip) {
    const std::vector<float>& samples = clip.Data();
    const std::size_t dataSize = samples.size() * 2u;
    if (dataSize > kMaxFileBytes - kHeaderSize) {
        return {};
    }
    const auto channels = static_cast<std::uint16_t>(clip.Channels());
    const auto frequency = static_cast<std::uint32_t>(clip.Frequency());
    std::vector<std::uint8_t> out(kHeaderSize + dataSize, 0);
    PutTag(out, 0, "RIFF");
    // The RIFF length leaves out the tag and the length field itself, hence 8 less than the whole.
    Put32(out, 4, static_cast<std::uint32_t>(out.size() - 8));
    PutTag(out, 8, "WAVE");
    PutTag(out, 12, "fmt ");
    Put32(out, 16, 16);
    Put16(out, 20, kFormatPcm);
    Put16(out, 22, channels);
    Put32(out, 24, frequency);
    // Bytes per second, then bytes per frame: stereo at 44100 gives 2 * 2 * 44100 = 176400 and 4.
    Put32(out, 28, static_cast<std::uint32_t>(channels) * 2u * frequency);
    Put16(out, 32, static_cast<std::uint16_t>(channels * 2u));
    Put16(out, 34, 16);
    PutTag(out, 36, "data");
    Put32(out, 40, static_cast<std::uint32_t>(dataSize));
    std::size_t at = kHeaderSize;
    for (float sample : samples) {
        Put16(out, at, static_cast<std::uint16_t>(ToPcm16(sample)));
        at += 2;
    }
    return out;
}

WavReadResult Wav::Decode(std::span<const std::uint8_t> bytes, std::string clipName) {
    Reader in(bytes);
    // The length stored at offset 4 is not compared with the real size; the walk below relies on
    // the span's size alone.
    if (!in.Has(0, 12) || !in.Tag(0, "RIFF") || !in.Tag(8, "WAVE")) {
        return Fail("not a RIFF/WAVE file");
    }
    Format format;
    bool haveFormat = false;
    std::size_t pos = 12;
    while (in.Has(pos, 8)) {
        const std::uint32_t chunkSize = in.U32(pos + 4);
        const std::size_t body = pos + 8;
        if (in.Tag(pos, "fmt ")) {
            // Checks both the declared length and the bytes really present, since either can be
            // short on its own.
            if (chunkSize < 16 || !in.Has(body, 16)) {
                return Fail("format chunk is too short");
            }
            format.code = in.U16(body);
            format.channels = in.U16(body + 2);
            format.frequency = in.U32(body + 4);
            format.bits = in.U16(body + 14);
            if (format.code == kFormatExtensible) {
                // The real format code leads the sub-format GUID.
                if (chunkSize < 40 || !in.Has(body, 26)) {
                    return Fail("extensible format chunk is too short");
                }
                format.code = in.U16(body + 24);
            }
            haveFormat = true;
        } else if (in.Tag(pos, "data")) {
            if (!haveFormat) {
                return Fail("data chunk before the format chunk");
            }
            const bool pcm = format.code == kFormatPcm &&
                             (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
            const bool flt = format.code == kFormatFloat && format.bits == 32;
            if (!pcm && !flt) {
                return Fail("unsupported sample format " + std::to_string(format.code) + " with " +
                            std::to_string(format.bits) + " bits");
            }
            if (format.channels < 1 || format.channels > AudioClip::kMaxChannels) {
                return Fail("unsupported channel count " + std::to_string(format.channels));
            }
            if (format.frequency < 1 || format.frequency > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
                return Fail("invalid sample rate " + std::to_string(format.frequency));
            }
            // A length past the end of the bytes (a cut-off file) keeps what is there.
            const std::size_t available = std::min<std::size_t>(chunkSize, in.Size() - body);
            const std::size_t bytesPerSample = format.bits / 8u;
            const std::size_t frameBytes = bytesPerSample * format.channels;
            // Drops an incomplete last frame: 10 bytes of 16-bit stereo are 2 frames of 4 bytes,
            // and 2 bytes are left out. The checks above keep frameBytes from being zero.
            const std::size_t frames = available / frameBytes;
            if (frames == 0) {
                return Fail("no samples");
            }
            if (frames > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
                return Fail("too many samples");
            }
            auto clip = AudioClip::Create(std::move(clipName), static_cast<int>(frames), format.channels,
                                          static_cast<int>(format.frequency));
            std::vector<float> samples(frames * format.channels);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                samples[i] = ReadSample(in.At(body + i * bytesPerSample), format);
            }
            if (!clip->SetData(samples, 0)) {
                return Fail("could not store samples");
            }
            return {clip, ""};
        }
        // Chunks are padded to an even length.
        const std::size_t advance = 8u + static_cast<std::size_t>(chunkSize) + (chunkSize & 1u);
        // Keeps pos within the span; a chunk that runs past the end finishes the walk, and the
        // missing chunk is then reported.
        if (advance > in.Size() - pos) {
            break;
        }
        pos += advance;
    }
    return Fail(haveFormat ? "no data chunk" : "no format chunk");
}

bool Wav::WriteFile(const std::string& path, const AudioClip& clip, std::string* error) {
    // Encoding comes before opening, because opening truncates: a clip that Encode refuses leaves
    // an existing file untouched.
    const std::vector<std::uint8_t> bytes = Encode(clip);
    if (bytes.empty()) {
        if (error != nullptr) {
            *error = "clip is too long for a WAV file";
        }
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so a write that fails only then still shows in the
        // stream state tested next.
        out.close();
    }
    if (!out) {
        if (error != nullptr) {
            *error = "cannot write " + path;
        }
        return false;
    }
    return true;
}

WavReadResult Wav::ReadFile(const std::string& path) {
    std::string error;
    const std::optional<std::string> content = FileReader::Read(path, kMaxFileBytes, &error);
    if (!content) {
        return Fail("cannot open " + error);
    }
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content->data()), content->size());
    return Decode(bytes, std::filesystem::path(path).stem().string());
}

}  // namespace engine::media
