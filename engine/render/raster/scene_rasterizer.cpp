#include "engine/render/raster/scene_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/media/texture2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/raster/raster_target.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/world_points.h"
#include "engine/media/sprite.h"

namespace engine::render {

namespace {

// Carries points from world space to the camera's (x right, y up, z forward).
struct CameraSpace {
    Vector3 eye;
    Quaternion inverse;
    Vector3 operator()(const Vector3& world) const { return inverse * (world - eye); }
};

// The affine map of a transform (its hierarchy included), read off once per mesh.
struct Affine {
    Vector3 origin, x, y, z;
    explicit Affine(const Transform& t) : Affine(WorldPoints(t)) {}
    explicit Affine(const WorldPoints& toWorld)
        : origin(toWorld(Vector3::Zero())),
          x(toWorld(Vector3::Right()) - origin),
          y(toWorld(Vector3::Up()) - origin),
          z(toWorld(Vector3::Forward()) - origin) {}
    Vector3 operator()(const Vector3& p) const { return origin + x * p.x + y * p.y + z * p.z; }
};

// Linear in camera space, so it is interpolated exactly across a triangle; the
// rasterizer clamps it to 0..1 per pixel.
// The picture's size: the camera's viewport in whole pixels.
RasterView ViewOf(const Camera& camera) {
    const Rect pr = camera.pixelRect();
    RasterView view;
    view.width = std::max(1, static_cast<int>(std::lround(pr.width)));
    view.height = std::max(1, static_cast<int>(std::lround(pr.height)));
    return view;
}

// Every pixel of a picture cleared to an opaque colour stays opaque: blending over it
// keeps full alpha. While unchanged frames are skipped, only a new picture goes straight
// (its frame differs from the last anyway); one shown again goes as the texture, whose
// unchanged version lets the frame count as unchanged.
RasterTarget* TargetFor(Renderer& renderer, const Camera& camera, bool fresh) {
    if (camera.clearFlags != CameraClearFlags::SolidColor) return nullptr;
    if (!fresh && renderer.skipUnchangedFrames()) return nullptr;
    auto* target = dynamic_cast<RasterTarget*>(&renderer);
    const RasterView view = ViewOf(camera);
    return target && target->TakesRaster(camera.pixelRect(), view.width, view.height) ? target : nullptr;
}

float FogAt(const Camera& camera, float z) {
    if (!camera.fog) return 0.0f;
    const float span = std::max(camera.fogEnd - camera.fogStart, 1e-3f);
    return (z - camera.fogStart) / span;
}

}  // namespace

SceneRasterizer::SceneRasterizer() = default;
SceneRasterizer::~SceneRasterizer() = default;

void SceneRasterizer::Draw(Renderer& renderer, const Camera& camera, std::span<MeshRenderer* const> meshes,
                           std::span<TextMesh* const> texts) {
    // Nothing is shown to a renderer that keeps no pixels: the triangles are not even
    // prepared (the vertex hooks only move what is drawn).
    if (!renderer.KeepsPixels()) return;
    Prepare(camera, meshes, texts);
    if (PreparedTriangles() == 0) return;
    // The same triangles seen the same way give the same picture: the last one is shown
    // again, without filling it or loading it into the texture anew.
    // A picture that changed may be drawn straight into the frame; one drawn so is not
    // kept, so when it is shown again unchanged it is filled once more and kept from then on.
    const bool changed = !SameAsLastFill(camera);
    if (changed) Fill(camera, LayoutFor(renderer, camera));
    else if (raster_.Stale()) Refill();
    Present(renderer, camera, changed);
}

namespace {
bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameVertex(const RasterVertex& a, const RasterVertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.position.z == b.position.z &&
           a.uv.x == b.uv.x && a.uv.y == b.uv.y && a.fog == b.fog;
}
}  // namespace

bool SceneRasterizer::SameTriangles(const std::vector<Triangle>& a, const std::vector<Triangle>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Triangle& x = a[i];
        const Triangle& y = b[i];
        if (!SameVertex(x.v[0], y.v[0]) || !SameVertex(x.v[1], y.v[1]) || !SameVertex(x.v[2], y.v[2]) ||
            x.shade.texture != y.shade.texture || !SameColor(x.shade.color, y.shade.color) ||
            !SameColor(x.shade.fogColor, y.shade.fogColor)) {
            return false;
        }
    }
    return true;
}

bool SceneRasterizer::SameAsLastFill(const Camera& camera) const {
    if (fills_ == 0) return false;
    const RasterView& view = raster_.view();
    const RasterView wanted = ViewOf(camera);
    const Vector2 half = camera.HalfExtentsAt(1.0f);
    if (view.width != wanted.width || view.height != wanted.height || view.orthographic != camera.orthographic ||
        view.halfWidth != half.x || view.halfHeight != half.y || view.nearPlane != camera.nearClipPlane ||
        view.farPlane != camera.farClipPlane || !(ClearOf(camera) == filledClear_)) {
        return false;
    }
    if (used_.size() != filledTextures_.size()) return false;
    for (std::size_t i = 0; i < used_.size(); ++i) {
        if (used_[i] != filledTextures_[i].texture || used_[i]->Version() != filledTextures_[i].version) return false;
    }
    return SameTriangles(opaque_, filledOpaque_) && SameTriangles(blended_, filledBlended_);
}

Color32 SceneRasterizer::ClearOf(const Camera& camera) {
    if (camera.clearFlags != CameraClearFlags::SolidColor) return Color32{0, 0, 0, 0};
    Color bg = camera.backgroundColor;
    bg.a = 1.0f;
    return Color32(bg);
}

void SceneRasterizer::Prepare(const Camera& camera, std::span<MeshRenderer* const> meshes,
                              std::span<TextMesh* const> texts) {
    opaque_.clear();
    blended_.clear();
    kept_.clear();
    used_.clear();
    culled_ = 0;
    const Transform* ct = camera.transform();
    const CameraSpace toCamera{ct->position(), Quaternion::Inverse(ct->rotation())};
    const Vector3 toLight = toCamera.inverse * (MeshRenderer::kLightDirection * -1.0f).Normalized();
    const float nearZ = camera.nearClipPlane, farZ = camera.farClipPlane;
    const bool ortho = camera.orthographic;
    const Vector2 half = camera.HalfExtentsAt(1.0f);
    // Whether any part of a local box, carried to camera space, lies in the view.
    auto inView = [&](const Bounds& local, const Affine& toWorld) {
        const Vector3 mn = local.Min(), mx = local.Max();
        bool left = true, right = true, below = true, above = true, before = true, past = true;
        for (int i = 0; i < 8; ++i) {
            const Vector3 p = toCamera(toWorld({(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z}));
            const float sx = ortho ? half.x : half.x * p.z, sy = ortho ? half.y : half.y * p.z;
            left = left && p.x < -sx;
            right = right && p.x > sx;
            below = below && p.y < -sy;
            above = above && p.y > sy;
            before = before && p.z < nearZ;
            past = past && p.z > farZ;
        }
        return !(left || right || below || above || before || past);
    };

    // One triangle in camera space; false when it faces away (and is one-sided) or lies
    // wholly before the near or past the far plane.
    auto add = [&](const Vector3 (&p)[3], const Vector2 (&uv)[3], Color color, const Material& material,
                   const media::Texture2D* texture) {
        if ((p[0].z < nearZ && p[1].z < nearZ && p[2].z < nearZ) || (p[0].z > farZ && p[1].z > farZ && p[2].z > farZ)) {
            return;
        }
        Vector3 n = Vector3::Cross(p[1] - p[0], p[2] - p[0]);
        const float facing = ortho ? -n.z : -Vector3::Dot(n, p[0]);
        if (!(facing > 0.0f)) {
            if (!material.twoSided) return;
            n = n * -1.0f;
        }
        if (material.lit) {
            const float length = n.Magnitude();
            const float light = 0.45f + 0.55f * std::max(0.0f, length > 0.0f ? Vector3::Dot(n, toLight) / length : 0.0f);
            color = Color(color.r * light, color.g * light, color.b * light, color.a);
        }
        Triangle tri;
        for (int k = 0; k < 3; ++k) tri.v[k] = RasterVertex{p[k], uv[k], FogAt(camera, p[k].z)};
        tri.shade = RasterShade{color, texture, camera.fogColor};
        tri.depth = (p[0].z + p[1].z + p[2].z) / 3.0f;
        (color.a < 1.0f ? blended_ : opaque_).push_back(tri);
    };

    for (MeshRenderer* m : meshes) {
        if (!m || !m->mesh) continue;
        const Mesh& mesh = *m->mesh;
        Material fallback;
        fallback.mainTexture = m->mainTexture;
        fallback.twoSided = m->twoSided;
        auto materialOf = [&](int subMesh) -> const Material& {
            if (m->materials.empty()) return fallback;
            const auto i = static_cast<std::size_t>(std::min(subMesh, static_cast<int>(m->materials.size()) - 1));
            return m->materials[i] ? *m->materials[i] : fallback;
        };
        bool hooked = false;
        for (int s = 0; s < mesh.SubMeshCount(); ++s) hooked = hooked || static_cast<bool>(materialOf(s).vertexHook);
        const Affine toWorld(*m->transform());
        // A hook may move vertices anywhere, so hooked meshes are never culled by their bounds.
        if (!hooked && !inView(mesh.bounds(), toWorld)) {
            ++culled_;
            continue;
        }
        const int count = static_cast<int>(mesh.vertices().size());
        const bool hasColors = mesh.colors.size() == mesh.vertices().size();
        const bool hasUv = mesh.uv.size() == mesh.vertices().size();
        bool plainReady = false;
        for (int s = 0; s < mesh.SubMeshCount(); ++s) {
            const Material& material = materialOf(s);
            const std::vector<int>& indices = mesh.SubMesh(s);
            if (indices.size() < 3) continue;
            if (material.vertexHook || !plainReady) {
                scratch_.resize(mesh.vertices().size());
                for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
                    Vector3 world = toWorld(mesh.vertices()[i]);
                    if (material.vertexHook) world = material.vertexHook(world, toCamera.eye);
                    scratch_[i].position = toCamera(world);
                }
                plainReady = !material.vertexHook;
            }
            const Color tint = m->color * material.color;
            const media::Texture2D* texture = material.mainTexture.get();
            if (texture && (used_.empty() || used_.back() != material.mainTexture)) used_.push_back(material.mainTexture);
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
                if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
                const std::size_t ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b),
                                  ic = static_cast<std::size_t>(c);
                const Vector3 p[3] = {scratch_[ia].position, scratch_[ib].position, scratch_[ic].position};
                const Vector2 uv[3] = {hasUv ? mesh.uv[ia] : Vector2(), hasUv ? mesh.uv[ib] : Vector2(),
                                       hasUv ? mesh.uv[ic] : Vector2()};
                Color color = tint;
                if (hasColors) color = color * ((mesh.colors[ia] + mesh.colors[ib] + mesh.colors[ic]) * (1.0f / 3.0f));
                add(p, uv, color, material, texture);
            }
        }
    }

    if (!ortho) {
        Material letters;
        letters.lit = false;
        letters.twoSided = true;
        for (TextMesh* text : texts) {
            if (!text) continue;
            std::shared_ptr<media::Sprite> sprite = text->sprite();
            if (!sprite || !sprite->texture() || !camera.CanSee(text->bounds())) continue;
            const Vector2 size = text->Size();
            const Affine toWorld(*text->transform());
            auto corner = [&](float x, float y) { return toCamera(toWorld({x * size.x, y * size.y, 0.0f})); };
            const Vector3 p0 = corner(-0.5f, -0.5f), p1 = corner(0.5f, -0.5f), p2 = corner(0.5f, 0.5f),
                          p3 = corner(-0.5f, 0.5f);
            const media::Texture2D* texture = sprite->texture().get();
            // Letters have clear parts: always blended, drawn after the opaque triangles.
            const Color blend(1.0f, 1.0f, 1.0f, 0.999f);
            add({p0, p2, p1}, {Vector2(0, 0), Vector2(1, 1), Vector2(1, 0)}, blend, letters, texture);
            add({p0, p3, p2}, {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1)}, blend, letters, texture);
            kept_.push_back(sprite->texture());
            used_.push_back(sprite->texture());
        }
    }

    std::stable_sort(opaque_.begin(), opaque_.end(), [](const Triangle& x, const Triangle& y) { return x.depth < y.depth; });
    std::stable_sort(blended_.begin(), blended_.end(), [](const Triangle& x, const Triangle& y) { return x.depth > y.depth; });
}

RasterLayout SceneRasterizer::LayoutFor(Renderer& renderer, const Camera& camera) {
    return TargetFor(renderer, camera, true) ? RasterLayout::Argb : RasterLayout::Rgba;
}

void SceneRasterizer::Fill(const Camera& camera, RasterLayout layout) {
    RasterView view = ViewOf(camera);
    view.orthographic = camera.orthographic;
    const Vector2 half = camera.HalfExtentsAt(1.0f);
    view.halfWidth = half.x;
    view.halfHeight = half.y;
    view.nearPlane = camera.nearClipPlane;
    view.farPlane = camera.farClipPlane;
    const Color32 clear = ClearOf(camera);
    raster_.Begin(view, clear, layout);
    for (const Triangle& t : opaque_) raster_.DrawTriangle(t.v[0], t.v[1], t.v[2], t.shade);
    for (const Triangle& t : blended_) raster_.DrawTriangle(t.v[0], t.v[1], t.v[2], t.shade);
    ++fills_;
    filledClear_ = clear;
    filledOpaque_ = opaque_;
    filledBlended_ = blended_;
    // Held until the next fill, so no texture of this one is freed and another made in its place.
    filledTextures_.clear();
    for (const auto& t : used_) filledTextures_.push_back({t, t->Version()});
}

void SceneRasterizer::Refill() {
    // The same picture as the last fill's, kept this time: it counts as that fill.
    raster_.Begin(raster_.view(), filledClear_, raster_.layout());
    for (const Triangle& t : filledOpaque_) raster_.DrawTriangle(t.v[0], t.v[1], t.v[2], t.shade);
    for (const Triangle& t : filledBlended_) raster_.DrawTriangle(t.v[0], t.v[1], t.v[2], t.shade);
}

void SceneRasterizer::Present(Renderer& renderer, const Camera& camera, bool inPlace) {
    const RasterView& view = raster_.view();
    const bool fresh = presentedFill_ != fills_;
    presentedFill_ = fills_;
    if (raster_.layout() == RasterLayout::Argb) {
        const RasterView wanted = ViewOf(camera);
        RasterTarget* target = TargetFor(renderer, camera, fresh);
        if (target && view.width == wanted.width && view.height == wanted.height) {
            const RasterTarget::RasterRows rows =
                inPlace ? target->OpenRaster(camera.pixelRect(), view.width, view.height) : RasterTarget::RasterRows{};
            if (rows.first != nullptr) {
                raster_.DrawInto(reinterpret_cast<Color32*>(rows.first), rows.stride);
                target->CloseRaster(camera.pixelRect(), view.width, view.height);
                return;
            }
            target->DrawRaster(raster_.Pixels(), camera.pixelRect(), view.width, view.height);
            return;
        }
    }
    if (!picture_) {
        picture_ = media::Texture2D::Create(view.width, view.height);
        picture_->name = "camera picture";
        picture_->filterMode = media::FilterMode::Point;
        pictureFill_ = 0;
    }
    if (picture_->Width() != view.width || picture_->Height() != view.height) {
        picture_->Reinitialize(view.width, view.height);
        pictureFill_ = 0;
    }
    // The texture keeps its version while it shows the same fill, so the renderer neither
    // uploads it again nor counts the frame as changed for it.
    if (pictureFill_ != fills_) {
        std::span<const std::uint8_t> pixels = raster_.Pixels();
        if (raster_.layout() == RasterLayout::Argb) {
            // Made for a frame that no longer takes it: red and blue change places.
            reordered_.assign(pixels.begin(), pixels.end());
            for (std::size_t i = 0; i + 3 < reordered_.size(); i += 4) std::swap(reordered_[i], reordered_[i + 2]);
            pixels = reordered_;
        }
        if (!picture_->LoadRawData(pixels)) return;
        pictureFill_ = fills_;
    }
    TextureDraw draw;
    draw.texture = picture_;
    draw.destination = camera.pixelRect();
    renderer.DrawTexture(draw);
}

}  // namespace engine::render
