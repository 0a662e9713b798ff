#include "engine/media/ogg_vorbis.h"

#include <climits>
#include <cstring>
#include <vector>

// The one place that compiles the Vorbis decoder.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_INTEGER_CONVERSION
#include <stb_vorbis.h>

namespace engine::media {
namespace {

std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint32_t PageCrc(std::span<const std::uint8_t> page) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // The checksum field itself counts as zero.
        const std::uint8_t byte = (i >= 22 && i < 26) ? 0 : page[i];
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
    }
    return crc;
}

// Checks what the decoder trusts: whole pages with good checksums up to the last byte,
// and complete header packets whose inner lengths stay inside them. The decoder reads
// a damaged or cut-off header past its end, so such streams never reach it.
std::string CheckStream(std::span<const std::uint8_t> bytes) {
    std::vector<std::vector<std::uint8_t>> headers(1);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (bytes.size() - pos < 27 || std::memcmp(&bytes[pos], "OggS", 4) != 0) {
            return "not an Ogg Vorbis stream (no page at byte " + std::to_string(pos) + ")";
        }
        const std::size_t segments = bytes[pos + 26];
        if (bytes.size() - pos < 27 + segments) {
            return "cut-off Ogg page";
        }
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) {
            body += bytes[pos + 27 + i];
        }
        const std::size_t length = 27 + segments + body;
        if (bytes.size() - pos < length) {
            return "cut-off Ogg page";
        }
        const auto page = bytes.subspan(pos, length);
        if (PageCrc(page) != Le32(page, 22)) {
            return "damaged Ogg page (checksum)";
        }
        // Gather the first three packets (the headers).
        std::size_t at = 27 + segments;
        for (std::size_t i = 0; i < segments && headers.size() <= 3; ++i) {
            const std::size_t lace = page[27 + i];
            if (headers.size() <= 3) {
                headers.back().insert(headers.back().end(), page.begin() + static_cast<std::ptrdiff_t>(at),
                                      page.begin() + static_cast<std::ptrdiff_t>(at + lace));
            }
            at += lace;
            if (lace < 255) {
                headers.emplace_back();
            }
        }
        pos += length;
    }
    if (headers.size() <= 3) {
        return "Ogg stream without complete Vorbis headers";
    }
    const auto& id = headers[0];
    const auto& comment = headers[1];
    const auto& setup = headers[2];
    auto isHeader = [](const std::vector<std::uint8_t>& p, std::uint8_t type) {
        return p.size() >= 7 && p[0] == type && std::memcmp(&p[1], "vorbis", 6) == 0;
    };
    if (id.size() != 30 || !isHeader(id, 1) || !isHeader(comment, 3) || !isHeader(setup, 5)) {
        return "not an Ogg Vorbis stream (headers)";
    }
    std::size_t c = 7;
    auto take = [&](std::size_t n) {
        if (comment.size() - c < n) {
            return false;
        }
        c += n;
        return true;
    };
    if (!take(4) || !take(Le32(comment, c - 4))) {
        return "damaged Vorbis comment header";
    }
    if (!take(4)) {
        return "damaged Vorbis comment header";
    }
    const std::uint32_t count = Le32(comment, c - 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!take(4) || !take(Le32(comment, c - 4))) {
            return "damaged Vorbis comment header";
        }
    }
    if (!take(1)) {
        return "damaged Vorbis comment header";
    }
    return {};
}

}  // namespace

AudioReadResult OggVorbis::Decode(std::span<const std::uint8_t> bytes, std::string clipName) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return {nullptr, "not an Ogg Vorbis stream"};
    }
    if (std::string problem = CheckStream(bytes); !problem.empty()) {
        return {nullptr, problem};
    }
    // The decoder takes all its memory from this buffer, so lengths read from a damaged
    // header cannot make it allocate without bound; real streams need far less.
    std::vector<char> arena(kDecoderMemory);
    stb_vorbis_alloc alloc{arena.data(), static_cast<int>(arena.size())};
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, &alloc);
    if (vorbis == nullptr) {
        return {nullptr, "not an Ogg Vorbis stream (decoder error " + std::to_string(error) + ")"};
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    if (info.channels < 1 || info.channels > AudioClip::kMaxChannels || info.sample_rate < 1 ||
        info.sample_rate > static_cast<unsigned>(INT_MAX)) {
        stb_vorbis_close(vorbis);
        return {nullptr, "unsupported Ogg Vorbis stream: " + std::to_string(info.channels) + " channels at " +
                             std::to_string(info.sample_rate) + " Hz"};
    }
    std::vector<float> samples;
    std::vector<float> chunk(4096u * static_cast<std::size_t>(info.channels));
    for (;;) {
        const int frames =
            stb_vorbis_get_samples_float_interleaved(vorbis, info.channels, chunk.data(), static_cast<int>(chunk.size()));
        if (frames <= 0) {
            break;
        }
        const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(info.channels);
        if (samples.size() + count > kMaxSamples) {
            stb_vorbis_close(vorbis);
            return {nullptr, "Ogg Vorbis sound is too long"};
        }
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count));
    }
    stb_vorbis_close(vorbis);
    const std::size_t frames = samples.size() / static_cast<std::size_t>(info.channels);
    if (frames == 0) {
        return {nullptr, "Ogg Vorbis stream holds no samples"};
    }
    auto clip = AudioClip::Create(std::move(clipName), static_cast<int>(frames), info.channels,
                                  static_cast<int>(info.sample_rate));
    if (!clip->SetData(samples, 0)) {
        return {nullptr, "could not store samples"};
    }
    return {clip, ""};
}

}  // namespace engine::media
