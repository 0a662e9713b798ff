#include "engine/render/raster/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/media/texture2d.h"
#include "engine/render/raster/solid_spans.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render {

static_assert(RasterTarget::kSparePixels >= static_cast<std::size_t>(SolidSpans::kSparePixels),
              "a picture drawn in place leaves room for the widest run of pixels");

namespace {

RasterVertex Between(const RasterVertex& a, const RasterVertex& b, float t) {
    return {Vector3::LerpUnclamped(a.position, b.position, t), Vector2::LerpUnclamped(a.uv, b.uv, t),
            a.fog + (b.fog - a.fog) * t};
}

// Keeps the part of the polygon where sign * (z - plane) >= 0.
int ClipAgainst(const RasterVertex* in, int count, RasterVertex* out, float plane, float sign) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const RasterVertex& p = in[i];
        const RasterVertex& q = in[(i + 1) % count];
        float dp = sign * (p.position.z - plane);
        float dq = sign * (q.position.z - plane);
        if (dp >= 0.0f) out[n++] = p;
        if ((dp >= 0.0f) != (dq >= 0.0f)) out[n++] = Between(p, q, dp / (dp - dq));
    }
    return n;
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// A red, green, blue, alpha colour with its bytes in the layout's order.
Color32 InLayout(Color32 c, RasterLayout layout) {
    return layout == RasterLayout::Argb ? Color32(c.b, c.g, c.r, c.a) : c;
}

}  // namespace


void Rasterizer::Begin(const RasterView& view, Color32 clear, RasterLayout layout) {
    view_ = view;
    view_.width = std::max(1, view.width);
    view_.height = std::max(1, view.height);
    layout_ = layout;
    const std::size_t count = static_cast<std::size_t>(view_.width) * static_cast<std::size_t>(view_.height);
    // Cleared band by band as the picture is drawn.
    pixels_.resize(count + kSpare);
    depth_.resize(static_cast<std::size_t>(kBand) * static_cast<std::size_t>(view_.width) + kSpare);
    clear_ = InLayout(clear, layout);
    stale_ = false;
    setups_.clear();
    flushed_ = kNotFlushed;
    filled_ = 0;
    covered_ = 0;
}

void Rasterizer::Flush() const { Flush(pixels_.data(), static_cast<std::size_t>(view_.width)); }

void Rasterizer::DrawInto(Color32* first, std::size_t stride) const {
    Flush(first, stride);
    // The picture kept here was not drawn: a read now would show what was there before.
    stale_ = true;
}

void Rasterizer::Flush(Color32* out, std::size_t stride) const {
    if (flushed_ == setups_.size()) return;
    out_ = out;
    stride_ = stride;
    covered_ = 0;
    const int width = view_.width, height = view_.height;
    const std::size_t w = static_cast<std::size_t>(width);
    // A band of rows at a time (see kBand): each pixel sees the same triangles in the same
    // order as drawing them one by one.
    for (int top = 0; top < height; top += kBand) {
        const int bottom = std::min(height, top + kBand) - 1;
        bandTop_ = top;
        // One row set texel by texel, the others copied from it.
        Color32* first = out + static_cast<std::size_t>(top) * stride;
        std::fill(first, first + w, clear_);
        for (int y = top + 1; y <= bottom; ++y) {
            std::memcpy(out + static_cast<std::size_t>(y) * stride, first, w * sizeof(Color32));
        }
        std::memset(depth_.data(), 0, static_cast<std::size_t>(bottom - top + 1) * w * sizeof(float));
        for (const Setup& st : setups_) {
            if (st.y1 < top || st.y0 > bottom) continue;
            const int y0 = std::max(st.y0, top), y1 = std::min(st.y1, bottom);
            if (st.textured) {
                if (st.fogged) FillRows<true, true>(st, y0, y1);
                else FillRows<true, false>(st, y0, y1);
            } else {
                if (st.fogged) FillRows<false, true>(st, y0, y1);
                else FillRows<false, false>(st, y0, y1);
            }
        }
    }
    flushed_ = setups_.size();
}

std::span<const std::uint8_t> Rasterizer::Pixels() const {
    Flush();
    if (pixels_.empty()) return {};
    return {reinterpret_cast<const std::uint8_t*>(pixels_.data()), (pixels_.size() - kSpare) * sizeof(Color32)};
}

long long Rasterizer::CoveredPixels() const {
    Flush();
    return covered_;
}

Color32 Rasterizer::PixelAt(int x, int row) const {
    if (x < 0 || row < 0 || x >= view_.width || row >= view_.height || pixels_.empty()) return {};
    Flush();
    // Swapping red and blue is its own inverse.
    return InLayout(
        pixels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(view_.width) + static_cast<std::size_t>(x)],
        layout_);
}

Rasterizer::Projected Rasterizer::Project(const RasterVertex& v) const {
    const float w = static_cast<float>(view_.width), h = static_cast<float>(view_.height);
    const Vector3& p = v.position;
    Projected out{};
    if (view_.orthographic) {
        out.x = (p.x / view_.halfWidth + 1.0f) * 0.5f * w;
        out.y = (1.0f - p.y / view_.halfHeight) * 0.5f * h;
        out.depth = 1.0f - p.z / (view_.farPlane + 1.0f);
        out.q = 1.0f;
    } else {
        const float inv = 1.0f / p.z;
        out.x = (p.x * inv / view_.halfWidth + 1.0f) * 0.5f * w;
        out.y = (1.0f - p.y * inv / view_.halfHeight) * 0.5f * h;
        out.depth = inv;
        out.q = inv;
    }
    out.uq = v.uv.x * out.q;
    out.vq = v.uv.y * out.q;
    out.fog = v.fog;
    return out;
}

void Rasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const RasterShade& shade) {
    if (pixels_.empty()) return;
    const float nearZ = std::max(view_.nearPlane, 1e-4f);
    const float farZ = std::max(view_.farPlane, nearZ);
    RasterVertex poly[3] = {a, b, c};
    bool inside = true;
    for (const RasterVertex& v : poly) inside = inside && v.position.z >= nearZ && v.position.z <= farZ;
    RasterVertex first[5], second[5];
    const RasterVertex* shape = poly;
    int count = 3;
    if (!inside) {
        count = ClipAgainst(poly, 3, first, nearZ, 1.0f);
        count = count >= 3 ? ClipAgainst(first, count, second, farZ, -1.0f) : 0;
        shape = second;
    }
    if (count < 3) return;
    Projected p[5];
    for (int i = 0; i < count; ++i) p[i] = Project(shape[i]);
    for (int i = 1; i + 1 < count; ++i) Fill(p[0], p[i], p[i + 1], shade);
}

void Rasterizer::Fill(const Projected& a, const Projected& bIn, const Projected& cIn, const RasterShade& shade) {
    Projected b = bIn, c = cIn;
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (!(std::fabs(area) > 1e-9f)) return;
    if (area < 0.0f) {
        std::swap(b, c);
        area = -area;
    }
    const int width = view_.width, height = view_.height;
    const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    const int x0 = std::max(0, static_cast<int>(std::ceil(minX - 0.5f)));
    const int x1 = std::min(width - 1, static_cast<int>(std::floor(maxX - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(minY - 0.5f)));
    const int y1 = std::min(height - 1, static_cast<int>(std::floor(maxY - 0.5f)));
    if (x0 > x1 || y0 > y1) return;
    ++filled_;

    // Edge functions: e0 weighs a (edge b-c), e1 weighs b (edge c-a), e2 weighs c (edge a-b).
    auto edge = [](const Projected& p, const Projected& q) {
        return Edge{-(q.y - p.y), q.x - p.x, (q.y - p.y) * p.x - (q.x - p.x) * p.y};
    };
    const Edge edges[3] = {edge(b, c), edge(c, a), edge(a, b)};
    const float invArea = 1.0f / area;
    auto plane = [&](float va, float vb, float vc) {
        return Plane{(edges[0].origin * va + edges[1].origin * vb + edges[2].origin * vc) * invArea,
                     (edges[0].stepX * va + edges[1].stepX * vb + edges[2].stepX * vc) * invArea,
                     (edges[0].stepY * va + edges[1].stepY * vb + edges[2].stepY * vc) * invArea};
    };
    Setup setup;
    setup.x0 = x0;
    setup.x1 = x1;
    setup.y0 = y0;
    setup.y1 = y1;
    setup.edges[0] = edges[0];
    setup.edges[1] = edges[1];
    setup.edges[2] = edges[2];
    setup.depth = plane(a.depth, b.depth, c.depth);
    setup.q = plane(a.q, b.q, c.q);
    setup.uq = plane(a.uq, b.uq, c.uq);
    setup.vq = plane(a.vq, b.vq, c.vq);
    setup.fog = plane(a.fog, b.fog, c.fog);
    // The picture's first byte is blue in the word layout.
    const bool swap = layout_ == RasterLayout::Argb;
    setup.color[0] = (swap ? shade.color.b : shade.color.r) * 255.0f;
    setup.color[1] = shade.color.g * 255.0f;
    setup.color[2] = (swap ? shade.color.r : shade.color.b) * 255.0f;
    setup.color[3] = shade.color.a * 255.0f;
    setup.fogColor[0] = (swap ? shade.fogColor.b : shade.fogColor.r) * 255.0f;
    setup.fogColor[1] = shade.fogColor.g * 255.0f;
    setup.fogColor[2] = (swap ? shade.fogColor.r : shade.fogColor.b) * 255.0f;
    setup.texelChannel[0] = swap ? 2 : 0;
    setup.texelChannel[2] = swap ? 0 : 2;
    if (shade.texture) {
        setup.texels = shade.texture->RawData();
        setup.tw = shade.texture->Width();
        setup.th = shade.texture->Height();
    }
    setup.textured = !setup.texels.empty() && setup.tw > 0 && setup.th > 0;
    setup.fogged = a.fog > 0.0f || b.fog > 0.0f || c.fog > 0.0f;
    setups_.push_back(setup);
}

template <bool kTextured, bool kFogged>
void Rasterizer::FillRows(const Setup& st, int rowFrom, int rowTo) const {
    const int width = view_.width;
    const float ftw = static_cast<float>(st.tw), fth = static_cast<float>(st.th);
    const bool solid = st.color[3] >= 254.5f;
    const Color32 flat(ToByte(st.color[0]), ToByte(st.color[1]), ToByte(st.color[2]), 255);
    const int texR = st.texelChannel[0], texG = st.texelChannel[1], texB = st.texelChannel[2];
#if defined(__SSE2__)
    // Runs of one opaque colour go to their own loops, several pixels at a time, the
    // band's rows together.
    SolidSpans::Shade solidShade;
    std::memcpy(&solidShade.flat, &flat, sizeof solidShade.flat);
    solidShade.depthDx = st.depth.dx;
    solidShade.fogDx = st.fog.dx;
    for (int c = 0; c < 3; ++c) {
        solidShade.base[c] = st.color[c];
        solidShade.toFog[c] = st.fogColor[c] - st.color[c];
    }
    SolidSpans::Run solidRuns[kBand];
    int solidCount = 0;
    const __m128 zero4 = _mm_setzero_ps();
    // The three edges side by side (the fourth lane is a level edge that never excludes).
    const __m128 edgeX4 = _mm_setr_ps(st.edges[0].stepX, st.edges[1].stepX, st.edges[2].stepX, 0.0f);
    const __m128 edgeY4 = _mm_setr_ps(st.edges[0].stepY, st.edges[1].stepY, st.edges[2].stepY, 0.0f);
    const __m128 edgeO4 = _mm_setr_ps(st.edges[0].origin, st.edges[1].origin, st.edges[2].origin, 0.0f);
    const __m128 rising4 = _mm_cmpgt_ps(edgeX4, zero4), falling4 = _mm_cmplt_ps(edgeX4, zero4);
    const __m128 level4 = _mm_andnot_ps(_mm_or_ps(rising4, falling4), _mm_castsi128_ps(_mm_set1_epi32(-1)));
    const __m128 sign4 = _mm_set1_ps(-0.0f);
    const __m128 below4 = _mm_set1_ps(-std::numeric_limits<float>::infinity());
    const __m128 above4 = _mm_set1_ps(std::numeric_limits<float>::infinity());
#endif
    for (int y = rowFrom; y <= rowTo; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The span of this row where all three edge functions are non-negative.
        float spanLo = static_cast<float>(st.x0) + 0.5f, spanHi = static_cast<float>(st.x1) + 0.5f;
#if defined(__SSE2__)
        {
            // The same quotients and picks as edge by edge, the three divisions in one.
            const __m128 rowValue = _mm_add_ps(edgeO4, _mm_mul_ps(edgeY4, _mm_set1_ps(py)));  // e at x = 0
            if (_mm_movemask_ps(_mm_and_ps(level4, _mm_cmplt_ps(rowValue, zero4))) != 0) continue;
            const __m128 bound = _mm_div_ps(_mm_xor_ps(rowValue, sign4), edgeX4);
            // A quotient that is not a number leaves the span as it is.
            const __m128 usable = _mm_cmpord_ps(bound, bound);
            const __m128 rising = _mm_and_ps(rising4, usable), falling = _mm_and_ps(falling4, usable);
            __m128 lo = _mm_or_ps(_mm_and_ps(rising, bound), _mm_andnot_ps(rising, below4));
            __m128 hi = _mm_or_ps(_mm_and_ps(falling, bound), _mm_andnot_ps(falling, above4));
            lo = _mm_max_ps(lo, _mm_shuffle_ps(lo, lo, _MM_SHUFFLE(1, 0, 3, 2)));
            lo = _mm_max_ps(lo, _mm_shuffle_ps(lo, lo, _MM_SHUFFLE(2, 3, 0, 1)));
            hi = _mm_min_ps(hi, _mm_shuffle_ps(hi, hi, _MM_SHUFFLE(1, 0, 3, 2)));
            hi = _mm_min_ps(hi, _mm_shuffle_ps(hi, hi, _MM_SHUFFLE(2, 3, 0, 1)));
            spanLo = std::max(spanLo, _mm_cvtss_f32(lo));
            spanHi = std::min(spanHi, _mm_cvtss_f32(hi));
        }
#else
        bool empty = false;
        for (const Edge& e : st.edges) {
            const float rowValue = e.origin + e.stepY * py;  // e at x = 0
            if (e.stepX > 0.0f) {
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
        const int sx0 = std::max(st.x0, static_cast<int>(std::ceil(spanLo - 0.5f)));
        const int sx1 = std::min(st.x1, static_cast<int>(std::floor(spanHi - 0.5f)));
        if (sx0 > sx1) continue;
        covered_ += sx1 - sx0 + 1;
        const float px = static_cast<float>(sx0) + 0.5f;
        const float dRow = st.depth.At(px, py);
        const float qRow = st.q.At(px, py), uRow = st.uq.At(px, py), vRow = st.vq.At(px, py), fRow = st.fog.At(px, py);
        float* depthRow = &depth_[static_cast<std::size_t>(y - bandTop_) * static_cast<std::size_t>(width)];
        Color32* colorRow = out_ + static_cast<std::size_t>(y) * stride_;
#if defined(__SSE2__)
        if constexpr (!kTextured) {
            if (solid) {
                solidRuns[solidCount++] = {depthRow + sx0, colorRow + sx0, sx1 - sx0 + 1, dRow, fRow};
                continue;
            }
        }
#endif
        // The span in pieces: first every piece's depths and which of them pass, in a loop
        // the compiler runs several pixels at a time, then only the passing pixels are
        // shaded (most of a scene seen from inside lies behind what is already drawn).
        constexpr int kPiece = 64;
        for (int px0 = sx0; px0 <= sx1; px0 += kPiece) {
            const int n = std::min(kPiece, sx1 - px0 + 1);
            const float first = static_cast<float>(px0 - sx0);
            alignas(16) float depths[kPiece];
            alignas(16) std::uint8_t passes[kPiece];
            const float* stored = depthRow + px0;
            for (int k = 0; k < n; ++k) {
                depths[k] = dRow + st.depth.dx * (first + static_cast<float>(k));
                passes[k] = depths[k] > stored[k] ? 1 : 0;
            }
            if constexpr (!kTextured && !kFogged) {
                if (solid) {
                    // One colour: written where the depth passes, without a branch per pixel.
                    Color32* colours = colorRow + px0;
                    float* written = depthRow + px0;
                    for (int k = 0; k < n; ++k) {
                        colours[k] = passes[k] ? flat : colours[k];
                        written[k] = passes[k] ? depths[k] : written[k];
                    }
                    continue;
                }
            }
            for (int k = 0; k < n; ++k) {
                if (!passes[k]) continue;
                const auto i = static_cast<std::size_t>(px0 + k);
                const float step = first + static_cast<float>(k);
                const float d = depths[k];
                float r = st.color[0], g = st.color[1], bl = st.color[2], al = st.color[3];
                if constexpr (kTextured) {
                    const float inv = 1.0f / (qRow + st.q.dx * step);
                    float u = (uRow + st.uq.dx * step) * inv, v = (vRow + st.vq.dx * step) * inv;
                    u -= std::floor(u);
                    v -= std::floor(v);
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
                if (al < 0.5f) continue;
                // Straight alpha "over".
                const float sa = al / 255.0f;
                const float da = static_cast<float>(out.a) / 255.0f;
                const float oa = sa + da * (1.0f - sa);
                auto over = [&](float src, std::uint8_t dst) {
                    return ToByte((src * sa + static_cast<float>(dst) * da * (1.0f - sa)) / oa);
                };
                out = Color32(over(r, out.r), over(g, out.g), over(bl, out.b), ToByte(oa * 255.0f));
                if (sa >= 0.5f) depthRow[i] = d;
            }
        }
    }
#if defined(__SSE2__)
    if constexpr (!kTextured) {
        if (solidCount > 0) {
            SolidSpans::Fill(solidShade, {solidRuns, static_cast<std::size_t>(solidCount)}, kFogged, SolidSpans::Widest());
        }
    }
#endif
}

}  // namespace engine::render
