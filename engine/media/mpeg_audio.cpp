/*
 * Decodes MPEG audio held in memory to interleaved float samples through libmpg123's feed
 * interface. Decode starts the library, restricts the output to 32-bit float, feeds all bytes in
 * one call and then reads chunk by chunk until the library reports the end or an error. The handle
 * sits in a unique_ptr, so early returns release it too, and a failure comes back as a null clip
 * with a reason.
 */
#include "engine/media/mpeg_audio.h"

#include <mpg123.h>

#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace engine::media {
namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

// Threads arriving together wait for the one mpg123_init call. Its outcome is kept, so a failed
// start is not tried again.
bool InitLibrary() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = mpg123_init() == MPG123_OK; });
    return ok;
}

}  // namespace

AudioReadResult MpegAudio::Decode(std::span<const std::uint8_t> bytes, std::string clipName) {
    if (bytes.empty()) {
        return {nullptr, "not an MPEG audio stream (no bytes)"};
    }
    if (!InitLibrary()) {
        return {nullptr, "the MPEG audio decoder could not start"};
    }
    int error = MPG123_OK;
    Handle handle(mpg123_new(nullptr, &error));
    if (!handle) {
        return {nullptr, std::string("the MPEG audio decoder could not start: ") + mpg123_plain_strerror(error)};
    }
    mpg123_handle* mh = handle.get();
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Every rate and channel layout, always as 32-bit float.
    mpg123_format_none(mh);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i) {
        // With the defaults cleared above, this is the only encoding the library may deliver; the
        // memcpy into floats below depends on that.
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    }
    if (mpg123_open_feed(mh) != MPG123_OK) {
        return {nullptr, std::string("the MPEG audio decoder could not start: ") + mpg123_strerror(mh)};
    }
    if (mpg123_feed(mh, bytes.data(), bytes.size()) != MPG123_OK) {
        return {nullptr, std::string("MPEG audio could not be read: ") + mpg123_strerror(mh)};
    }
    long rate = 0;
    int channels = 0;
    std::vector<float> samples;
    std::vector<unsigned char> chunk(16384);
    for (;;) {
        std::size_t done = 0;
        const int result = mpg123_read(mh, chunk.data(), chunk.size(), &done);
        // The library announces the format before the first samples. While channels is 0 no format
        // has been seen; a later announcement passes only if it repeats the same rate and channel
        // count, since one clip has one of each.
        if (result == MPG123_NEW_FORMAT) {
            int encoding = 0;
            long newRate = 0;
            int newChannels = 0;
            mpg123_getformat(mh, &newRate, &newChannels, &encoding);
            if (channels != 0 && (newChannels != channels || newRate != rate)) {
                return {nullptr, "MPEG audio stream changes its format"};
            }
            rate = newRate;
            channels = newChannels;
        }
        if (done > 0) {
            // done counts bytes: a full chunk of 16384 holds 4096 floats, or 2048 samples per
            // channel in stereo.
            const std::size_t count = done / sizeof(float);
            // Tested before the vector grows, so a long stream is turned down without first taking
            // the memory for it.
            if (samples.size() + count > AudioReadResult::kMaxSamples) {
                return {nullptr, "MPEG audio sound is too long"};
            }
            const std::size_t at = samples.size();
            samples.resize(at + count);
            std::memcpy(samples.data() + at, chunk.data(), count * sizeof(float));
        }
        if (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
            continue;
        }
        // All bytes were given at once, so needing more means the stream is over.
        if (result == MPG123_NEED_MORE || result == MPG123_DONE) {
            break;
        }
        if (samples.empty()) {
            return {nullptr, std::string("damaged MPEG audio: ") + mpg123_strerror(mh)};
        }
        break;  // damage after good frames: keep what came before it
    }
    // Both stay 0 when no format was ever announced, which is how bytes without a single frame end
    // up here. The upper bound protects the cast from long to int.
    if (channels < 1 || rate < 1 || rate > INT_MAX) {
        return {nullptr, "not an MPEG audio stream (no frame found)"};
    }
    return AudioReadResult::FromSamples(std::move(clipName), samples, channels, static_cast<int>(rate), "MPEG audio");
}

}  // namespace engine::media
