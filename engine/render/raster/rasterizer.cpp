#include "engine/render/raster/rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/media/texture2d.h"

namespace engine::render {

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

}  // namespace

void Rasterizer::Begin(const RasterView& view, Color32 clear) {
    view_ = view;
    view_.width = std::max(1, view.width);
    view_.height = std::max(1, view.height);
    const std::size_t count = static_cast<std::size_t>(view_.width) * static_cast<std::size_t>(view_.height);
    pixels_.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        pixels_[i * 4] = clear.r;
        pixels_[i * 4 + 1] = clear.g;
        pixels_[i * 4 + 2] = clear.b;
        pixels_[i * 4 + 3] = clear.a;
    }
    depth_.assign(count, 0.0f);
    filled_ = 0;
}

Color32 Rasterizer::PixelAt(int x, int row) const {
    if (x < 0 || row < 0 || x >= view_.width || row >= view_.height || pixels_.empty()) return {};
    const std::size_t i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(view_.width) + static_cast<std::size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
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
    out.fq = v.fog * out.q;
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
    struct Edge {
        float stepX, stepY, origin;  // e(x, y) = origin + stepX * x + stepY * y
    };
    auto edge = [](const Projected& p, const Projected& q) {
        return Edge{-(q.y - p.y), q.x - p.x, (q.y - p.y) * p.x - (q.x - p.x) * p.y};
    };
    const Edge edges[3] = {edge(b, c), edge(c, a), edge(a, b)};
    // Attribute planes: value(x, y) = origin + dx * x + dy * y.
    struct Plane {
        float origin, dx, dy;
    };
    const float invArea = 1.0f / area;
    auto plane = [&](float va, float vb, float vc) {
        return Plane{(edges[0].origin * va + edges[1].origin * vb + edges[2].origin * vc) * invArea,
                     (edges[0].stepX * va + edges[1].stepX * vb + edges[2].stepX * vc) * invArea,
                     (edges[0].stepY * va + edges[1].stepY * vb + edges[2].stepY * vc) * invArea};
    };
    const Plane depth = plane(a.depth, b.depth, c.depth);
    const Plane q = plane(a.q, b.q, c.q);
    const Plane uq = plane(a.uq, b.uq, c.uq);
    const Plane vq = plane(a.vq, b.vq, c.vq);
    const Plane fq = plane(a.fq, b.fq, c.fq);

    const float cr = shade.color.r * 255.0f, cg = shade.color.g * 255.0f, cb = shade.color.b * 255.0f;
    const float ca = shade.color.a * 255.0f;
    const float fr = shade.fogColor.r * 255.0f, fg = shade.fogColor.g * 255.0f, fb = shade.fogColor.b * 255.0f;
    std::span<const std::uint8_t> texels;
    int tw = 0, th = 0;
    if (shade.texture) {
        texels = shade.texture->RawData();
        tw = shade.texture->Width();
        th = shade.texture->Height();
    }
    const bool textured = !texels.empty() && tw > 0 && th > 0;
    const float ftw = static_cast<float>(tw), fth = static_cast<float>(th);

    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The span of this row where all three edge functions are non-negative.
        float spanLo = static_cast<float>(x0) + 0.5f, spanHi = static_cast<float>(x1) + 0.5f;
        bool empty = false;
        for (const Edge& e : edges) {
            const float rowValue = e.origin + e.stepY * py;  // e at x = 0
            if (e.stepX > 0.0f) {
                spanLo = std::max(spanLo, -rowValue / e.stepX);
            } else if (e.stepX < 0.0f) {
                spanHi = std::min(spanHi, -rowValue / e.stepX);
            } else if (rowValue < 0.0f) {
                empty = true;
            }
        }
        if (empty || spanLo > spanHi) continue;
        const int sx0 = std::max(x0, static_cast<int>(std::ceil(spanLo - 0.5f)));
        const int sx1 = std::min(x1, static_cast<int>(std::floor(spanHi - 0.5f)));
        if (sx0 > sx1) continue;
        const float px = static_cast<float>(sx0) + 0.5f;
        float d = depth.origin + depth.dx * px + depth.dy * py;
        float qv = q.origin + q.dx * px + q.dy * py;
        float uv = uq.origin + uq.dx * px + uq.dy * py;
        float vv = vq.origin + vq.dx * px + vq.dy * py;
        float fv = fq.origin + fq.dx * px + fq.dy * py;
        const std::size_t rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = sx0; x <= sx1; ++x, d += depth.dx, qv += q.dx, uv += uq.dx, vv += vq.dx, fv += fq.dx) {
            const std::size_t idx = rowStart + static_cast<std::size_t>(x);
            if (d <= depth_[idx]) continue;
            const float inv = 1.0f / qv;
            float r = cr, g = cg, bl = cb, al = ca;
            if (textured) {
                float u = uv * inv, v = vv * inv;
                u -= std::floor(u);
                v -= std::floor(v);
                const int tx = std::min(tw - 1, static_cast<int>(u * ftw));
                const int ty = std::min(th - 1, static_cast<int>((1.0f - v) * fth));
                const std::size_t t = (static_cast<std::size_t>(ty) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(tx)) * 4;
                constexpr float k = 1.0f / 255.0f;
                r *= static_cast<float>(texels[t]) * k;
                g *= static_cast<float>(texels[t + 1]) * k;
                bl *= static_cast<float>(texels[t + 2]) * k;
                al *= static_cast<float>(texels[t + 3]) * k;
            }
            const float f = std::clamp(fv * inv, 0.0f, 1.0f);
            if (f > 0.0f) {
                r += (fr - r) * f;
                g += (fg - g) * f;
                bl += (fb - bl) * f;
            }
            std::uint8_t* out = &pixels_[idx * 4];
            if (al >= 254.5f) {
                out[0] = ToByte(r);
                out[1] = ToByte(g);
                out[2] = ToByte(bl);
                out[3] = 255;
                depth_[idx] = d;
                continue;
            }
            if (al < 0.5f) continue;
            // Straight alpha "over".
            const float sa = al / 255.0f;
            const float da = static_cast<float>(out[3]) / 255.0f;
            const float oa = sa + da * (1.0f - sa);
            auto over = [&](float src, std::uint8_t dst) {
                return ToByte((src * sa + static_cast<float>(dst) * da * (1.0f - sa)) / oa);
            };
            out[0] = over(r, out[0]);
            out[1] = over(g, out[1]);
            out[2] = over(bl, out[2]);
            out[3] = ToByte(oa * 255.0f);
            if (sa >= 0.5f) depth_[idx] = d;
        }
    }
}

}  // namespace engine::render
