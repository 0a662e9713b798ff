/*
 * Finds, for every row, the stretch of pixel centres where the three linear edge functions are
 * non-negative, then fills it. An untextured triangle with opaque colour only queues its stretches
 * as runs, which SolidSpans::Fill draws together after the last row; anything else is depth-tested
 * and shaded here in pieces of up to 64 pixels. TriangleRows::Fill picks one of four template
 * instances by texture and fog, and RowsOf then picks the instruction width. The run queue has
 * room for kMostRows rows, so Fill must split longer ranges before Rows sees them.
 */
#include "engine/render/raster/triangle_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/render/raster/solid_spans.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render {

namespace {

constexpr int kMostRows = TriangleRows::kMostRows;

// Clamping comes before the added half, so the truncating cast rounds to nearest and stays in a
// byte: 99.6 gives 100, and 300 is clamped to 255, becomes 255.5 and is cut to 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// The rows' loops, built into each of the two below with its processor's instructions.
template <bool kTextured, bool kFogged>
[[gnu::always_inline]] inline long long Rows(const RasterSetup& st, const TriangleRows::Band& band, int rowFrom,
                                             int rowTo, SolidSpans::Width solidWidth) {
    const int width = band.width;
    long long covered = 0;
    const float ftw = static_cast<float>(st.tw), fth = static_cast<float>(st.th);
    // The same threshold as the per-pixel test below. It is consulted only without a texture,
    // since a texel's alpha could still lower the result.
    const bool solid = st.color[3] >= 254.5f;
    const Color32 flat(ToByte(st.color[0]), ToByte(st.color[1]), ToByte(st.color[2]), 255);
    const int texR = st.texelChannel[0], texG = st.texelChannel[1], texB = st.texelChannel[2];
    // Runs of one opaque colour go to their own loops, several pixels at a time, the
    // band's rows together.
    SolidSpans::Shade solidShade;
    // Copies the colour's bytes in their memory order, so the packed value does not depend on how
    // the processor orders bytes.
    std::memcpy(&solidShade.flat, &flat, sizeof solidShade.flat);
    solidShade.depthDx = st.depth.dx;
    solidShade.fogDx = st.fog.dx;
    for (int c = 0; c < 3; ++c) {
        solidShade.base[c] = st.color[c];
        solidShade.toFog[c] = st.fogColor[c] - st.color[c];
    }
    // A row adds at most one run and a call covers at most kMostRows rows, so the array cannot
    // overflow. Only the first solidCount entries are set.
    SolidSpans::Run solidRuns[kMostRows];
    int solidCount = 0;
#if defined(__SSE2__)
    const __m128 zero4 = _mm_setzero_ps();
    // The three edges side by side (the fourth lane is a level edge that never excludes).
    const __m128 edgeX4 = _mm_setr_ps(st.edges[0].stepX, st.edges[1].stepX, st.edges[2].stepX, 0.0f);
    const __m128 edgeY4 = _mm_setr_ps(st.edges[0].stepY, st.edges[1].stepY, st.edges[2].stepY, 0.0f);
    const __m128 edgeO4 = _mm_setr_ps(st.edges[0].origin, st.edges[1].origin, st.edges[2].origin, 0.0f);
    const __m128 rising4 = _mm_cmpgt_ps(edgeX4, zero4), falling4 = _mm_cmplt_ps(edgeX4, zero4);
    const __m128 level4 = _mm_andnot_ps(_mm_or_ps(rising4, falling4), _mm_castsi128_ps(_mm_set1_epi32(-1)));
    // Only the sign bit is set in -0.0f, so an exclusive or with it negates a lane.
    const __m128 sign4 = _mm_set1_ps(-0.0f);
    const __m128 below4 = _mm_set1_ps(-std::numeric_limits<float>::infinity());
    const __m128 above4 = _mm_set1_ps(std::numeric_limits<float>::infinity());
#endif
    for (int y = rowFrom; y <= rowTo; ++y) {
        // Pixels are sampled at their centres, hence the half added to both coordinates.
        const float py = static_cast<float>(y) + 0.5f;
        // The span of this row where all three edge functions are non-negative.
        float spanLo = static_cast<float>(st.x0) + 0.5f, spanHi = static_cast<float>(st.x1) + 0.5f;
#if defined(__SSE2__)
        {
            // The same quotients and picks as edge by edge, the three divisions in one.
            const __m128 rowValue = _mm_add_ps(edgeO4, _mm_mul_ps(edgeY4, _mm_set1_ps(py)));  // e at x = 0
            // A level edge has the same value along the whole row, so a negative one rules out
            // every pixel of it.
            if (_mm_movemask_ps(_mm_and_ps(level4, _mm_cmplt_ps(rowValue, zero4))) != 0) continue;
            // An edge is rowValue + stepX * x and crosses zero at -rowValue / stepX: with -6 and 2
            // that is x = 3, a lower bound because the edge rises. Level lanes divide by zero
            // here, and the rising and falling masks discard them.
            const __m128 bound = _mm_div_ps(_mm_xor_ps(rowValue, sign4), edgeX4);
            // A quotient that is not a number leaves the span as it is.
            const __m128 usable = _mm_cmpord_ps(bound, bound);
            const __m128 rising = _mm_and_ps(rising4, usable), falling = _mm_and_ps(falling4, usable);
            // Lanes that give no lower bound become minus infinity, which cannot win the maximum;
            // the upper bounds use plus infinity likewise.
            __m128 lo = _mm_or_ps(_mm_and_ps(rising, bound), _mm_andnot_ps(rising, below4));
            __m128 hi = _mm_or_ps(_mm_and_ps(falling, bound), _mm_andnot_ps(falling, above4));
            // Swapping halves and then neighbours brings the maximum of all four lanes into lane
            // 0, the one read below.
            lo = _mm_max_ps(lo, _mm_shuffle_ps(lo, lo, _MM_SHUFFLE(1, 0, 3, 2)));
            lo = _mm_max_ps(lo, _mm_shuffle_ps(lo, lo, _MM_SHUFFLE(2, 3, 0, 1)));
            hi = _mm_min_ps(hi, _mm_shuffle_ps(hi, hi, _MM_SHUFFLE(1, 0, 3, 2)));
            hi = _mm_min_ps(hi, _mm_shuffle_ps(hi, hi, _MM_SHUFFLE(2, 3, 0, 1)));
            spanLo = std::max(spanLo, _mm_cvtss_f32(lo));
            spanHi = std::min(spanHi, _mm_cvtss_f32(hi));
        }
#else
        bool empty = false;
        for (const RasterSetup::Edge& e : st.edges) {
            const float rowValue = e.origin + e.stepY * py;  // e at x = 0
            if (e.stepX > 0.0f) {
                // The old bound must stay the first argument: std::max returns it when the
                // comparison with a NaN quotient is false, which matches the masks of the vector
                // path.
                spanLo = std::max(spanLo, -rowValue / e.stepX);
            } else if (e.stepX < 0.0f) {
                spanHi = std::min(spanHi, -rowValue / e.stepX);
            } else if (rowValue < 0.0f) {
                empty = true;
            }
        }
        if (empty) continue;
#endif
        if (spanLo > spanHi) continue;
        // The first pixel whose centre is not left of the span: 3.2 gives ceil(2.7) = 3, centre
        // 3.5. The last is found the same way, so a span from 3.6 to 4.4 holds no centre and
        // yields 4 and 3, an empty range.
        const int sx0 = std::max(st.x0, static_cast<int>(std::ceil(spanLo - 0.5f)));
        const int sx1 = std::min(st.x1, static_cast<int>(std::floor(spanHi - 0.5f)));
        if (sx0 > sx1) continue;
        covered += sx1 - sx0 + 1;
        const float px = static_cast<float>(sx0) + 0.5f;
        // Values are taken at the first covered centre, and later pixels add slope times distance
        // to them, so rounding errors do not pile up along the row.
        const float dRow = st.depth.At(px, py);
        const float qRow = st.q.At(px, py), uRow = st.uq.At(px, py), vRow = st.vq.At(px, py), fRow = st.fog.At(px, py);
        // Depth rows count from the band's top, colour rows from the picture's first: with top 32,
        // row 35 uses depth row 3 and colour row 35.
        float* depthRow = band.depths + static_cast<std::size_t>(y - band.top) * static_cast<std::size_t>(width);
        Color32* colorRow = band.out + static_cast<std::size_t>(y) * band.stride;
        if constexpr (!kTextured) {
            if (solid) {
                solidRuns[solidCount++] = {depthRow + sx0, colorRow + sx0, sx1 - sx0 + 1, dRow, fRow};
                continue;
            }
        }
        // Textured or see-through: the span in pieces, first every piece's depths and which
        // of them pass, in a loop the compiler runs several pixels at a time, then only the
        // passing pixels are shaded (most of a scene seen from inside lies behind what is
        // already drawn).
        constexpr int kPiece = 64;
        // A span of 150 pixels goes in pieces of 64, 64 and 22. `first` stays relative to sx0, so
        // the slopes run on unbroken from piece to piece.
        for (int px0 = sx0; px0 <= sx1; px0 += kPiece) {
            const int n = std::min(kPiece, sx1 - px0 + 1);
            const float first = static_cast<float>(px0 - sx0);
            alignas(16) float depths[kPiece];
            alignas(16) std::uint8_t passes[kPiece];
            const float* stored = depthRow + px0;
            for (int k = 0; k < n; ++k) {
                depths[k] = dRow + st.depth.dx * (first + static_cast<float>(k));
                // The greater depth wins, and strictly, so at equal depth the pixel drawn earlier
                // stays.
                passes[k] = depths[k] > stored[k] ? 1 : 0;
            }
            for (int k = 0; k < n; ++k) {
                if (!passes[k]) continue;
                const auto i = static_cast<std::size_t>(px0 + k);
                const float step = first + static_cast<float>(k);
                const float d = depths[k];
                float r = st.color[0], g = st.color[1], bl = st.color[2], al = st.color[3];
                if constexpr (kTextured) {
                    // uq and vq change linearly along the row but their quotients by q do not, so
                    // the division is needed at each pixel.
                    const float inv = 1.0f / (qRow + st.q.dx * step);
                    float u = (uRow + st.uq.dx * step) * inv, v = (vRow + st.vq.dx * step) * inv;
                    // Keeps the fraction, so the texture repeats: 1.25 becomes 0.25 and -0.25
                    // becomes 0.75.
                    u -= std::floor(u);
                    v -= std::floor(v);
                    // The minimum is needed at the ends: a tiny negative u can round to exactly 1
                    // after wrapping, and v = 0 gives ty = th, one past the last row.
                    const int tx = std::min(st.tw - 1, static_cast<int>(u * ftw));
                    const int ty = std::min(st.th - 1, static_cast<int>((1.0f - v) * fth));
                    const std::size_t t =
                        (static_cast<std::size_t>(ty) * static_cast<std::size_t>(st.tw) + static_cast<std::size_t>(tx)) * 4;
                    constexpr float kByte = 1.0f / 255.0f;
                    r *= static_cast<float>(st.texels[t + static_cast<std::size_t>(texR)]) * kByte;
                    g *= static_cast<float>(st.texels[t + static_cast<std::size_t>(texG)]) * kByte;
                    bl *= static_cast<float>(st.texels[t + static_cast<std::size_t>(texB)]) * kByte;
                    al *= static_cast<float>(st.texels[t + 3]) * kByte;
                }
                // Fog comes after the texture and before blending, and leaves alpha alone.
                if constexpr (kFogged) {
                    const float f = std::clamp(fRow + st.fog.dx * step, 0.0f, 1.0f);
                    r += (st.fogColor[0] - r) * f;
                    g += (st.fogColor[1] - g) * f;
                    bl += (st.fogColor[2] - bl) * f;
                }
                Color32& out = colorRow[i];
                if (al >= 254.5f) {
                    out = Color32(ToByte(r), ToByte(g), ToByte(bl), 255);
                    depthRow[i] = d;
                    continue;
                }
                // Alpha that would round to zero changes neither colour nor depth.
                if (al < 0.5f) continue;
                // Straight alpha "over".
                const float sa = al / 255.0f;
                const float da = static_cast<float>(out.a) / 255.0f;
                // At least sa, which is above zero here, so the division in `over` is defined.
                // With sa 0.5 over an opaque pixel oa is 1, and 200 over 100 gives 150.
                const float oa = sa + da * (1.0f - sa);
                auto over = [&](float src, std::uint8_t dst) {
                    return ToByte((src * sa + static_cast<float>(dst) * da * (1.0f - sa)) / oa);
                };
                out = Color32(over(r, out.r), over(g, out.g), over(bl, out.b), ToByte(oa * 255.0f));
                // A fainter pixel leaves the depth as it was, so something drawn later behind it
                // can still pass the test.
                if (sa >= 0.5f) depthRow[i] = d;
            }
        }
    }
    if constexpr (!kTextured) {
        if (solidCount > 0) {
            SolidSpans::Fill(solidShade, {solidRuns, static_cast<std::size_t>(solidCount)}, kFogged, solidWidth);
        }
    }
    return covered;
}

template <bool kTextured, bool kFogged>
long long RowsFour(const RasterSetup& st, const TriangleRows::Band& band, int rowFrom, int rowTo) {
    return Rows<kTextured, kFogged>(st, band, rowFrom, rowTo, SolidSpans::Width::Four);
}

#if defined(__SSE2__) && defined(__GNUC__)
// The same loops with the instructions of a processor that has eight-wide ones: the row
// sums in three-operand form and the roundings to whole pixels in one instruction each
// (the sums are the same: no fused multiply-adds).
template <bool kTextured, bool kFogged>
__attribute__((target("avx2"))) long long RowsEight(const RasterSetup& st, const TriangleRows::Band& band,
                                                    int rowFrom, int rowTo) {
    return Rows<kTextured, kFogged>(st, band, rowFrom, rowTo, SolidSpans::Width::Eight);
}
#endif

template <bool kTextured, bool kFogged>
long long RowsOf(const RasterSetup& st, const TriangleRows::Band& band, int rowFrom, int rowTo) {
#if defined(__SSE2__) && defined(__GNUC__)
    // Both conditions count: a band may ask for eight-wide loops, but running them on a processor
    // without those instructions would stop the program, so it then gets the four-wide ones.
    if (band.loops == SolidSpans::Width::Eight && SolidSpans::Widest() == SolidSpans::Width::Eight) {
        return RowsEight<kTextured, kFogged>(st, band, rowFrom, rowTo);
    }
#endif
    return RowsFour<kTextured, kFogged>(st, band, rowFrom, rowTo);
}

}  // namespace

long long TriangleRows::Fill(const RasterSetup& st, const Band& band, int rowFrom, int rowTo) {
    if (rowTo - rowFrom + 1 > kMostRows) {
        // More rows than one band holds: in bands' worth.
        long long covered = 0;
        // Rows 0 to 69 become 0 to 31, 32 to 63 and 64 to 69. Each piece fits, so the recursion
        // goes one level deep.
        for (int y = rowFrom; y <= rowTo; y += kMostRows) covered += Fill(st, band, y, std::min(rowTo, y + kMostRows - 1));
        return covered;
    }
    if (st.textured) {
        return st.fogged ? RowsOf<true, true>(st, band, rowFrom, rowTo) : RowsOf<true, false>(st, band, rowFrom, rowTo);
    }
    return st.fogged ? RowsOf<false, true>(st, band, rowFrom, rowTo) : RowsOf<false, false>(st, band, rowFrom, rowTo);
}

}  // namespace engine::render
