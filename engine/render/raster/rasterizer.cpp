/*
 * Turns camera-space triangles into a picture in two stages. DrawTriangle clips and projects, then
 * Fill stores a RasterSetup for each piece without touching a pixel. Flush later paints the clear
 * and the stored setups, either when the picture or its coverage is read or when DrawInto names
 * another destination. Begin comes first: until it has sized the buffers, DrawTriangle drops what
 * it is given. Const reads may therefore write the mutable buffers.
 */
#include "engine/render/raster/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/media/texture2d.h"
#include "engine/render/raster/solid_spans.h"
#include "engine/render/raster/triangle_rows.h"

namespace engine::render {

static_assert(RasterTarget::kSparePixels >= static_cast<std::size_t>(SolidSpans::kSparePixels),
              "a picture drawn in place leaves room for the widest run of pixels");
static_assert(Rasterizer::kBandRows <= TriangleRows::kMostRows, "a band's rows are filled in one go");

namespace {

// Straight blending is exact here because the corners are still in camera space, before the divide
// by z.
RasterVertex Between(const RasterVertex& a, const RasterVertex& b, float t) {
    return {Vector3::LerpUnclamped(a.position, b.position, t), Vector2::LerpUnclamped(a.uv, b.uv, t),
            a.fog + (b.fog - a.fog) * t};
}

// Keeps the part of the polygon where sign * (z - plane) >= 0.
int ClipAgainst(const RasterVertex* in, int count, RasterVertex* out, float plane, float sign) {
    // Walks the edges p to q, the modulo closing the last one back to the first corner. Each plane
    // adds at most one corner to a convex shape, so a triangle has up to four after the near plane
    // and five after the far one, which is what the caller's arrays hold.
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const RasterVertex& p = in[i];
        const RasterVertex& q = in[(i + 1) % count];
        float dp = sign * (p.position.z - plane);
        float dq = sign * (q.position.z - plane);
        if (dp >= 0.0f) out[n++] = p;
        // The ends lie on different sides, so the divisor is not zero and t stays within 0..1.
        // With the near plane at 1 and depths 3 and 0, dp is 2, dq is -1 and t is 2/3, which lands
        // on depth 1.
        if ((dp >= 0.0f) != (dq >= 0.0f)) out[n++] = Between(p, q, dp / (dp - dq));
    }
    return n;
}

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
    depth_.resize(static_cast<std::size_t>(kBandRows) * static_cast<std::size_t>(view_.width) + kSpare);
    clear_ = InLayout(clear, layout);
    stale_ = false;
    setups_.clear();
    // Zero would equal the size of an empty setup list, and a picture without triangles would then
    // never get its clear.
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
    // A triangle added after a read makes the counts differ, and the whole picture is redone from
    // the clear. It cannot be added on top, because the depth buffer holds just the last band's
    // values.
    if (flushed_ == setups_.size()) return;
    covered_ = 0;
    const int width = view_.width, height = view_.height;
    const std::size_t w = static_cast<std::size_t>(width);
    // A band of rows at a time (see kBandRows): each pixel sees the same triangles in the same
    // order as drawing them one by one.
    for (int top = 0; top < height; top += kBandRows) {
        // The last band may be shorter: a height of 70 gives rows 0..31, 32..63 and 64..69.
        const int bottom = std::min(height, top + kBandRows) - 1;
        // One row set texel by texel, the others copied from it.
        Color32* first = out + static_cast<std::size_t>(top) * stride;
        std::fill(first, first + w, clear_);
        for (int y = top + 1; y <= bottom; ++y) {
            std::memcpy(out + static_cast<std::size_t>(y) * stride, first, w * sizeof(Color32));
        }
        // All-zero bytes are 0.0f, the farthest depth, since nearer points have larger values.
        std::memset(depth_.data(), 0, static_cast<std::size_t>(bottom - top + 1) * w * sizeof(float));
        const TriangleRows::Band band{depth_.data(), top, width, out, stride, width_};
        for (const RasterSetup& st : setups_) {
            if (st.y1 < top || st.y0 > bottom) continue;
            // A triangle spanning bands is cut to the rows of each: rows 20..40 are filled as
            // 20..31 and then 32..40, so no pixel is counted twice.
            covered_ += TriangleRows::Fill(st, band, std::max(st.y0, top), std::min(st.y1, bottom));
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
    // Positions outside the picture give a default colour and do not cause it to be drawn.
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
        // Maps -halfWidth..halfWidth to 0..width: with a half width of 2 and 200 pixels, x = 1
        // lands at 150. The y formula is flipped because rows run downwards.
        out.x = (p.x / view_.halfWidth + 1.0f) * 0.5f * w;
        out.y = (1.0f - p.y / view_.halfHeight) * 0.5f * h;
        // The added 1 keeps a point on the far plane above the cleared depth of zero: at 1000 it
        // gets 1 - 1000/1001, about 0.001.
        out.depth = 1.0f - p.z / (view_.farPlane + 1.0f);
        out.q = 1.0f;
    } else {
        // DrawTriangle has already clipped z to at least 1e-4, so this never divides by zero.
        const float inv = 1.0f / p.z;
        out.x = (p.x * inv / view_.halfWidth + 1.0f) * 0.5f * w;
        out.y = (1.0f - p.y * inv / view_.halfHeight) * 0.5f * h;
        out.depth = inv;
        out.q = inv;
    }
    // Texture coordinates are not linear across the screen under perspective, but their products
    // with 1/z are. Dividing an interpolated uq by the interpolated q gives the true coordinate
    // back.
    out.uq = v.uv.x * out.q;
    out.vq = v.uv.y * out.q;
    out.fog = v.fog;
    return out;
}

void Rasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const RasterShade& shade) {
    if (pixels_.empty()) return;
    // The near limit stays positive even if the view's is zero or negative, and the far limit is
    // never below it.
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
    // The clipped shape is convex, so a fan from corner 0 covers it: five corners give 0-1-2,
    // 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < count; ++i) Fill(p[0], p[i], p[i + 1], shade);
}

void Rasterizer::Fill(const Projected& a, const Projected& bIn, const Projected& cIn, const RasterShade& shade) {
    Projected b = bIn, c = cIn;
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Written as a negated test so that a NaN area is rejected along with slivers.
    if (!(std::fabs(area) > 1e-9f)) return;
    if (area < 0.0f) {
        // Both windings are filled. Swapping two corners makes the area positive, and with it the
        // edge functions inside the triangle.
        std::swap(b, c);
        area = -area;
    }
    const int width = view_.width, height = view_.height;
    const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    // Pixels count by their centres at half positions: an extent of 2.3 to 5.6 takes columns 2..5,
    // while 2.6 to 3.4 holds no centre, gives 3..2 and is dropped below.
    const int x0 = std::max(0, static_cast<int>(std::ceil(minX - 0.5f)));
    const int x1 = std::min(width - 1, static_cast<int>(std::floor(maxX - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(minY - 0.5f)));
    const int y1 = std::min(height - 1, static_cast<int>(std::floor(maxY - 0.5f)));
    if (x0 > x1 || y0 > y1) return;
    ++filled_;

    // Edge functions: e0 weighs a (edge b-c), e1 weighs b (edge c-a), e2 weighs c (edge a-b).
    auto edge = [](const Projected& p, const Projected& q) {
        return RasterSetup::Edge{-(q.y - p.y), q.x - p.x, (q.y - p.y) * p.x - (q.x - p.x) * p.y};
    };
    const RasterSetup::Edge edges[3] = {edge(b, c), edge(c, a), edge(a, b)};
    const float invArea = 1.0f / area;
    // Each edge function divided by the area is the weight of its opposite corner: at a, e0 equals
    // the area and the others are zero, so the value is va. The weighted sum is linear in x and y,
    // which leaves one origin and two steps per attribute.
    auto plane = [&](float va, float vb, float vc) {
        return RasterSetup::Plane{(edges[0].origin * va + edges[1].origin * vb + edges[2].origin * vc) * invArea,
                     (edges[0].stepX * va + edges[1].stepX * vb + edges[2].stepX * vc) * invArea,
                     (edges[0].stepY * va + edges[1].stepY * vb + edges[2].stepY * vc) * invArea};
    };
    RasterSetup setup;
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
    // Green is the middle channel in both layouts, so entry 1 keeps its default.
    setup.texelChannel[0] = swap ? 2 : 0;
    setup.texelChannel[2] = swap ? 0 : 2;
    if (shade.texture) {
        setup.texels = shade.texture->RawData();
        setup.tw = shade.texture->Width();
        setup.th = shade.texture->Height();
    }
    setup.textured = !setup.texels.empty() && setup.tw > 0 && setup.th > 0;
    // Interpolated fog stays between the corner values, so three corners at or below zero mean no
    // fog inside.
    setup.fogged = a.fog > 0.0f || b.fog > 0.0f || c.fog > 0.0f;
    setups_.push_back(setup);
}

}  // namespace engine::render
