/*
 * Decodes a whole Ogg Vorbis stream from memory to interleaved float samples. Decode gives
 * libvorbisfile a MemoryStream with Read, Seek and Tell as callbacks, checks the channel count and
 * rate, then collects blocks until the stream ends. OggVorbis_File is a plain struct that frees
 * nothing by itself, so once it is open, each return has to be preceded by ov_clear.
 */
#include "engine/media/ogg_vorbis.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine::media {
namespace {

// The bytes the decoder reads through its callbacks: a cursor over memory that never
// moves outside the span.
struct MemoryStream {
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
};

// Follows fread: only whole items are copied and counted. With 10 bytes left and items of 4, two
// items are copied and the last 2 bytes stay unread. The test for size 0 keeps the division below
// valid.
std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
    auto* s = static_cast<MemoryStream*>(source);
    if (size == 0) {
        return 0;
    }
    const std::size_t left = s->bytes.size() - s->pos;
    const std::size_t items = std::min(count, left / size);
    std::memcpy(out, s->bytes.data() + s->pos, items * size);
    s->pos += items * size;
    return items;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemoryStream*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(s->pos);
    } else if (whence == SEEK_END) {
        base = static_cast<ogg_int64_t>(s->bytes.size());
    }
    // The end itself is a valid position, one past it is not. In 100 bytes, SEEK_END with -10
    // lands on 90, while SEEK_END with 1 gives 101 and fails, leaving pos where it was.
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(s->bytes.size())) {
        return -1;
    }
    s->pos = static_cast<std::size_t>(to);
    return 0;
}

// The cast to long keeps its value because Decode turns down spans longer than LONG_MAX.
long Tell(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->pos); }

std::string OpenError(int code) {
    switch (code) {
        case OV_ENOTVORBIS:
            return "not an Ogg Vorbis stream";
        case OV_EBADHEADER:
            return "damaged Vorbis header";
        case OV_EVERSION:
            return "unsupported Vorbis version";
        case OV_EREAD:
        case OV_EFAULT:
            return "cut-off or unreadable Ogg Vorbis stream";
        default:
            return "not an Ogg Vorbis stream (decoder error " + std::to_string(code) + ")";
    }
}

}  // namespace

AudioReadResult OggVorbis::Decode(std::span<const std::uint8_t> bytes, std::string clipName) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(LONG_MAX)) {
        return {nullptr, "not an Ogg Vorbis stream"};
    }
    MemoryStream stream{bytes, 0};
    // No close callback, because the bytes belong to the caller and there is nothing to close.
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    OggVorbis_File file;
    if (const int opened = ov_open_callbacks(&stream, &file, nullptr, 0, callbacks); opened != 0) {
        return {nullptr, OpenError(opened)};
    }
    const vorbis_info* info = ov_info(&file, -1);
    if (info == nullptr || info->channels < 1 || info->channels > AudioClip::kMaxChannels || info->rate < 1 ||
        info->rate > INT_MAX) {
        // Put together before ov_clear, which frees the memory info points into.
        const std::string detail = info == nullptr ? std::string("no stream information")
                                                   : std::to_string(info->channels) + " channels at " +
                                                         std::to_string(info->rate) + " Hz";
        ov_clear(&file);
        return {nullptr, "unsupported Ogg Vorbis stream: " + detail};
    }
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);
    std::vector<float> samples;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns samples per channel, at most 4096. pcm then points to one array per channel,
        // owned by the library and good only until the next call, so the samples are copied out
        // below.
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames == 0) {
            break;
        }
        if (frames == OV_HOLE) {
            continue;  // a gap in the data: decoding goes on after it
        }
        if (frames < 0) {
            ov_clear(&file);
            return {nullptr, "damaged Ogg Vorbis audio data"};
        }
        // A chained stream may bring a new section with another channel count, which would break
        // the interleaving of the single sample vector.
        const vorbis_info* now = ov_info(&file, section);
        if (now == nullptr || now->channels != channels) {
            ov_clear(&file);
            return {nullptr, "Ogg Vorbis stream changes its channel count"};
        }
        const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
        if (samples.size() + count > AudioReadResult::kMaxSamples) {
            ov_clear(&file);
            return {nullptr, "Ogg Vorbis sound is too long"};
        }
        // Turns separate channel arrays into interleaved order; stereo becomes left 0, right 0,
        // left 1, right 1.
        for (long f = 0; f < frames; ++f) {
            for (int c = 0; c < channels; ++c) {
                samples.push_back(pcm[c][f]);
            }
        }
    }
    ov_clear(&file);
    return AudioReadResult::FromSamples(std::move(clipName), samples, channels, rate, "Ogg Vorbis");
}

}  // namespace engine::media
