/*
 * Fills the runs of one opaque triangle, writing a pixel only where its new depth value is greater
 * than the stored one. Fill settles the width and the fog choice once per call, and FillWith
 * passes the runs to a vector loop, or goes pixel by pixel where SSE2 is not compiled in. Depth
 * and fog are worked out from each run's first pixel. Results go straight into the depths and
 * colours the runs point to, so a later run is tested against what earlier ones wrote.
 */
#include "engine/render/raster/solid_spans.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace engine::render {

namespace {

#if defined(__SSE2__)

// Four pixels at a time. The last four may run past the run (into the spare pixels):
// those lanes are written back as they were.
template <bool kFogged>
void FillFour(const SolidSpans::Shade& s, std::span<const SolidSpans::Run> runs) {
    // The lane numbers serve twice: as the first four step counts, and as the mask that cuts off
    // the end of a run.
    const __m128 lanes = _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f), four = _mm_set1_ps(4.0f);
    const __m128 depthDx = _mm_set1_ps(s.depthDx), fogDx = _mm_set1_ps(s.fogDx);
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), byteMax = _mm_set1_ps(255.0f),
                 half = _mm_set1_ps(0.5f);
    const __m128 base[3] = {_mm_set1_ps(s.base[0]), _mm_set1_ps(s.base[1]), _mm_set1_ps(s.base[2])};
    const __m128 toFog[3] = {_mm_set1_ps(s.toFog[0]), _mm_set1_ps(s.toFog[1]), _mm_set1_ps(s.toFog[2])};
    const __m128i flat = _mm_set1_epi32(static_cast<int>(s.flat));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (const SolidSpans::Run& r : runs) {
        const __m128 depth = _mm_set1_ps(r.depth), fog = _mm_set1_ps(r.fog);
        // Whole numbers of pixels counted in floats stay exact.
        __m128 steps = lanes;
        for (int from = 0; from < r.count; from += 4, steps = _mm_add_ps(steps, four)) {
            // Multiplied out from the run's start instead of summed, so pixel 5 is depth + depthDx
            // * 5 at either width. Fusing the multiply and the add in one loop alone would round
            // differently and break the match between them.
            const __m128 d = _mm_add_ps(depth, _mm_mul_ps(depthDx, steps));
            float* dp = r.depths + from;
            const __m128 stored = _mm_loadu_ps(dp);
            // Strictly greater: at equal depth the pixel already there stays, and a NaN depth
            // fails the test.
            __m128 pass = _mm_cmpgt_ps(d, stored);
            // With a count of 6, the second pass has from = 4 and 2 pixels left, so lanes 0 and 1
            // may pass and lanes 2 and 3 are masked out.
            if (from + 4 > r.count) {
                pass = _mm_and_ps(pass, _mm_cmplt_ps(lanes, _mm_set1_ps(static_cast<float>(r.count - from))));
            }
            // Written back whether any passed or not: a branch on it would be mispredicted
            // wherever near and hidden surfaces alternate.
            _mm_storeu_ps(dp, _mm_or_ps(_mm_and_ps(pass, d), _mm_andnot_ps(pass, stored)));
            __m128i colour = flat;
            if constexpr (kFogged) {
                // Clamped per pixel after interpolation, so a run starting at fog -0.5 keeps its
                // base colour until the value rises above 0.
                const __m128 f = _mm_min_ps(_mm_max_ps(_mm_add_ps(fog, _mm_mul_ps(fogDx, steps)), zero), one);
                __m128i bytes[3];
                for (int c = 0; c < 3; ++c) {
                    const __m128 v = _mm_add_ps(base[c], _mm_mul_ps(toFog[c], f));
                    // Truncating after adding a half rounds to nearest: 127.6 becomes 128.1, then
                    // 128. The clamp comes first, so 255 gives 255.5 and still 255, never spilling
                    // into the next channel's bits.
                    bytes[c] = _mm_cvttps_epi32(_mm_add_ps(_mm_min_ps(_mm_max_ps(v, zero), byteMax), half));
                }
                // The first channel takes the lowest byte and full alpha the highest, which puts
                // them in memory in the order of base, with alpha last.
                colour = _mm_or_si128(_mm_or_si128(bytes[0], _mm_slli_epi32(bytes[1], 8)),
                                      _mm_or_si128(_mm_slli_epi32(bytes[2], 16), opaque));
            }
            auto* cp = reinterpret_cast<__m128i*>(r.colours + from);
            const __m128i old = _mm_loadu_si128(cp), passi = _mm_castps_si128(pass);
            // This also rewrites failed and spare pixels with the values just read, so another
            // thread must not be writing those pixels meanwhile.
            _mm_storeu_si128(cp, _mm_or_si128(_mm_and_si128(passi, colour), _mm_andnot_si128(passi, old)));
        }
    }
}

// The same sums eight pixels at a time.
template <bool kFogged>
__attribute__((target("avx2"))) void FillEight(const SolidSpans::Shade& s, std::span<const SolidSpans::Run> runs) {
    // Only this function is built for AVX2, so it may be entered only once the processor is known
    // to have it.
    const __m256 lanes = _mm256_setr_ps(0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f), eight = _mm256_set1_ps(8.0f);
    const __m256 depthDx = _mm256_set1_ps(s.depthDx), fogDx = _mm256_set1_ps(s.fogDx);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f), byteMax = _mm256_set1_ps(255.0f),
                 half = _mm256_set1_ps(0.5f);
    const __m256 base[3] = {_mm256_set1_ps(s.base[0]), _mm256_set1_ps(s.base[1]), _mm256_set1_ps(s.base[2])};
    const __m256 toFog[3] = {_mm256_set1_ps(s.toFog[0]), _mm256_set1_ps(s.toFog[1]), _mm256_set1_ps(s.toFog[2])};
    const __m256i flat = _mm256_set1_epi32(static_cast<int>(s.flat));
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    for (const SolidSpans::Run& r : runs) {
        const __m256 depth = _mm256_set1_ps(r.depth), fog = _mm256_set1_ps(r.fog);
        __m256 steps = lanes;
        for (int from = 0; from < r.count; from += 8, steps = _mm256_add_ps(steps, eight)) {
            const __m256 d = _mm256_add_ps(depth, _mm256_mul_ps(depthDx, steps));
            float* dp = r.depths + from;
            const __m256 stored = _mm256_loadu_ps(dp);
            __m256 pass = _mm256_cmp_ps(d, stored, _CMP_GT_OS);
            // With a count of 9, the second pass has one pixel left and touches seven beyond it,
            // the full kSparePixels.
            if (from + 8 > r.count) {
                pass = _mm256_and_ps(
                    pass, _mm256_cmp_ps(lanes, _mm256_set1_ps(static_cast<float>(r.count - from)), _CMP_LT_OS));
            }
            // The blend looks at each lane's top bit; the comparison masks are all ones or all
            // zeros, so it selects whole lanes.
            _mm256_storeu_ps(dp, _mm256_blendv_ps(stored, d, pass));
            __m256i colour = flat;
            if constexpr (kFogged) {
                const __m256 f =
                    _mm256_min_ps(_mm256_max_ps(_mm256_add_ps(fog, _mm256_mul_ps(fogDx, steps)), zero), one);
                __m256i bytes[3];
                for (int c = 0; c < 3; ++c) {
                    const __m256 v = _mm256_add_ps(base[c], _mm256_mul_ps(toFog[c], f));
                    bytes[c] =
                        _mm256_cvttps_epi32(_mm256_add_ps(_mm256_min_ps(_mm256_max_ps(v, zero), byteMax), half));
                }
                colour = _mm256_or_si256(_mm256_or_si256(bytes[0], _mm256_slli_epi32(bytes[1], 8)),
                                         _mm256_or_si256(_mm256_slli_epi32(bytes[2], 16), opaque));
            }
            auto* cp = reinterpret_cast<__m256i*>(r.colours + from);
            // The casts only relabel the bits for the float blend; no colour is converted.
            const __m256 old = _mm256_castsi256_ps(_mm256_loadu_si256(cp));
            _mm256_storeu_si256(cp, _mm256_castps_si256(_mm256_blendv_ps(old, _mm256_castsi256_ps(colour), pass)));
        }
    }
}

// Fog is a template parameter, so the loops without it carry no fog sums or branch.
template <bool kFogged>
void FillWith(const SolidSpans::Shade& shade, std::span<const SolidSpans::Run> runs, SolidSpans::Width width) {
    if (width == SolidSpans::Width::Eight) FillEight<kFogged>(shade, runs);
    else FillFour<kFogged>(shade, runs);
}

#else

// One pixel at a time, with the same sums.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

template <bool kFogged>
void FillWith(const SolidSpans::Shade& s, std::span<const SolidSpans::Run> runs, SolidSpans::Width) {
    for (const SolidSpans::Run& r : runs) {
        for (int k = 0; k < r.count; ++k) {
            const float step = static_cast<float>(k);
            const float d = r.depth + s.depthDx * step;
            // Negated so that a NaN depth is skipped, as in the vector loops.
            if (!(d > r.depths[k])) continue;
            r.depths[k] = d;
            std::uint32_t word = s.flat;
            if constexpr (kFogged) {
                const float f = std::clamp(r.fog + s.fogDx * step, 0.0f, 1.0f);
                std::uint8_t bytes[4] = {0, 0, 0, 255};
                for (int c = 0; c < 3; ++c) bytes[c] = ToByte(s.base[c] + s.toFog[c] * f);
                // Copied as bytes, so the channels keep their memory order whatever the
                // processor's byte order.
                std::memcpy(&word, bytes, sizeof word);
            }
            std::memcpy(static_cast<void*>(&r.colours[k]), &word, sizeof word);
        }
    }
}

#endif

}  // namespace

SolidSpans::Width SolidSpans::Widest() {
#if defined(__SSE2__) && defined(__GNUC__)
    static const Width widest = __builtin_cpu_supports("avx2") ? Width::Eight : Width::Four;
    return widest;
#else
    // Builds without SSE2 also answer Four, though their FillWith ignores the width.
    return Width::Four;
#endif
}

void SolidSpans::Fill(const Shade& shade, std::span<const Run> runs, bool fogged, Width width) {
    // Running AVX2 instructions on a processor without them would stop the program, so the request
    // is lowered before any loop is chosen.
    if (width == Width::Eight && Widest() != Width::Eight) width = Width::Four;
    if (fogged) FillWith<true>(shade, runs, width);
    else FillWith<false>(shade, runs, width);
}

}  // namespace engine::render
