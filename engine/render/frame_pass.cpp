#include "engine/render/frame_pass.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/run_hooks.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"

namespace engine::render {

namespace {

bool InMask(const Camera& camera, const GameObject* go) {
    int layer = go->layer;
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(camera.cullingMask) >> layer) & 1u) != 0;
}

Vector2 ToScreen(const Camera& camera, const Vector3& world, float* depth = nullptr) {
    Vector3 s = camera.WorldToScreenPoint(world);
    if (depth) *depth = s.z;
    return {s.x, s.y};
}

struct Layered {
    int order = 0;
    float depth = 0.0f;
    std::function<void()> draw;
};

void DrawMeshes(Renderer& r, const Camera& camera, const std::vector<MeshRenderer*>& meshes) {
    struct Tri {
        float depth;
        Vertex v[3];
    };
    std::vector<Tri> tris;
    const Vector3 toLight = (MeshRenderer::kLightDirection * -1.0f).Normalized();
    const Vector3 eye = camera.transform()->position();
    for (MeshRenderer* m : meshes) {
        if (!m->mesh) continue;
        const Mesh& mesh = *m->mesh;
        Transform* t = m->transform();
        const int count = static_cast<int>(mesh.vertices.size());
        for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            int idx[3] = {mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]};
            if (idx[0] < 0 || idx[1] < 0 || idx[2] < 0 || idx[0] >= count || idx[1] >= count || idx[2] >= count) {
                continue;
            }
            Vector3 w[3];
            Tri tri{};
            bool clipped = false;
            Color base(0, 0, 0, 0);
            for (int k = 0; k < 3; ++k) {
                w[k] = t->TransformPoint(mesh.vertices[static_cast<std::size_t>(idx[k])]);
                float z = 0.0f;
                tri.v[k].position = ToScreen(camera, w[k], &z);
                if (z < camera.nearClipPlane || z > camera.farClipPlane) clipped = true;
                tri.depth += z / 3.0f;
                base += (mesh.colors.size() == mesh.vertices.size() ? mesh.colors[static_cast<std::size_t>(idx[k])]
                                                                     : Color::White()) *
                        (1.0f / 3.0f);
            }
            if (clipped) continue;
            Vector3 n = Vector3::Cross(w[1] - w[0], w[2] - w[0]).Normalized();
            Vector3 toEye = camera.orthographic ? camera.transform()->forward() * -1.0f : eye - w[0];
            if (Vector3::Dot(n, toEye) <= 0.0f) {
                if (!m->twoSided) continue;  // seen from behind
                n = n * -1.0f;
            }
            float light = 0.45f + 0.55f * std::max(0.0f, Vector3::Dot(n, toLight));
            Color c = base * m->color;
            c = Color(c.r * light, c.g * light, c.b * light, c.a);
            for (auto& v : tri.v) v.color = c;
            tris.push_back(tri);
        }
    }
    std::stable_sort(tris.begin(), tris.end(), [](const Tri& a, const Tri& b) { return a.depth > b.depth; });
    std::vector<Vertex> vertices;
    vertices.reserve(tris.size() * 3);
    for (const Tri& tri : tris) vertices.insert(vertices.end(), tri.v, tri.v + 3);
    r.DrawTriangles(vertices);
}

void AddSprite(std::vector<Layered>& out, Renderer& r, const Camera& camera, SpriteRenderer* s) {
    if (!s->sprite || !s->sprite->texture()) return;
    const ui::Sprite& sprite = *s->sprite;
    float ppu = sprite.pixelsPerUnit() > 0.0f ? sprite.pixelsPerUnit() : 100.0f;
    float w = sprite.rect().width / ppu, h = sprite.rect().height / ppu;
    float x0 = -sprite.pivot().x * w, y0 = -sprite.pivot().y * h;
    Transform* t = s->transform();
    float z0 = 0.0f, z1 = 0.0f, z3 = 0.0f;
    Vector2 p0 = ToScreen(camera, t->TransformPoint({x0, y0, 0}), &z0);
    Vector2 p1 = ToScreen(camera, t->TransformPoint({x0 + w, y0, 0}), &z1);
    Vector2 p3 = ToScreen(camera, t->TransformPoint({x0, y0 + h, 0}), &z3);
    if (z0 < camera.nearClipPlane || z0 > camera.farClipPlane) return;
    Vector2 right = p1 - p0, up = p3 - p0;
    float width = right.Magnitude(), height = up.Magnitude();
    if (width <= 0.0f || height <= 0.0f) return;
    Vector2 centre = p0 + right * 0.5f + up * 0.5f;
    float angle = std::atan2(right.y, right.x) * 180.0f / 3.14159265358979f;
    // A mirrored transform (negative scale on one axis) shows the picture flipped.
    bool mirrored = (right.x * up.y - right.y * up.x) < 0.0f;
    TextureDraw d;
    d.texture = sprite.texture();
    d.source = sprite.rect();
    d.destination = Rect(centre.x - width * 0.5f, centre.y - height * 0.5f, width, height);
    d.tint = s->color;
    d.flipX = s->flipX;
    d.flipY = s->flipY != mirrored;
    d.rotation = angle;
    Renderer* renderer = &r;
    out.push_back({s->sortingOrder, z0, [renderer, d] { renderer->DrawTexture(d); }});
}

void AddParticles(std::vector<Layered>& out, Renderer& r, const Camera& camera, anim::ParticleSystem* ps) {
    Renderer* renderer = &r;
    const Rect pr = camera.pixelRect();
    for (const auto& p : ps->particles()) {
        float z = 0.0f;
        Vector2 at = ToScreen(camera, p.position, &z);
        if (z < camera.nearClipPlane || z > camera.farClipPlane) continue;
        Vector2 half = camera.HalfExtentsAt(z);
        float pixelsPerUnit = half.y > 0.0f ? pr.height / (2.0f * half.y) : 1.0f;
        float size = std::max(1.0f, p.size * pixelsPerUnit);
        Rect square(at.x - size * 0.5f, at.y - size * 0.5f, size, size);
        Color c = p.color;
        out.push_back({ps->sortingOrder, z, [renderer, square, c] { renderer->FillRect(square, c); }});
    }
}

}  // namespace

void FramePass::DrawCameras(Renderer& r) {
    auto cameras = Camera::allCameras();
    std::vector<Drawable*> drawables;
    for (Drawable* d : Object::FindObjectsOfType<Drawable>()) {
        if (!d->isActiveAndEnabled()) continue;
        d->seenThisFrame_ = false;
        drawables.push_back(d);
    }
    auto particles = Object::FindObjectsOfType<anim::ParticleSystem>();
    std::vector<ui::Canvas*> cameraCanvases;
    for (ui::Canvas* c : ui::UiSystem::canvases()) {
        if (c->isActiveAndEnabled() && c->drawingCamera()) cameraCanvases.push_back(c);
    }
    if (!cameraCanvases.empty()) ui::UiSystem::UpdateCanvases();

    for (Camera* camera : cameras) {
        Rect pr = camera->pixelRect();
        if (pr.width <= 0.0f || pr.height <= 0.0f) continue;
        if (camera->clearFlags == CameraClearFlags::SolidColor) {
            Color bg = camera->backgroundColor;
            bg.a = 1.0f;
            r.FillRect(pr, bg);
        }
        r.PushClipRect(pr);
        std::vector<MeshRenderer*> meshes;
        std::vector<Layered> layered;
        for (Drawable* d : drawables) {
            if (!InMask(*camera, d->gameObject())) continue;
            if (camera->CanSee(d->bounds())) d->seenThisFrame_ = true;
            if (auto* m = dynamic_cast<MeshRenderer*>(d)) meshes.push_back(m);
            else if (auto* s = dynamic_cast<SpriteRenderer*>(d)) AddSprite(layered, r, *camera, s);
        }
        for (anim::ParticleSystem* ps : particles) {
            if (ps->isActiveAndEnabled() && InMask(*camera, ps->gameObject())) AddParticles(layered, r, *camera, ps);
        }
        for (ui::Canvas* c : cameraCanvases) {
            if (c->drawingCamera() != camera) continue;
            Renderer* renderer = &r;
            layered.push_back({c->sortingOrder, c->planeDistance, [renderer, c] { c->Draw(*renderer); }});
        }
        DrawMeshes(r, *camera, meshes);
        std::stable_sort(layered.begin(), layered.end(), [](const Layered& a, const Layered& b) {
            if (a.order != b.order) return a.order < b.order;
            return a.depth > b.depth;
        });
        for (const auto& item : layered) item.draw();
        r.PopClipRect();
    }

    for (Drawable* d : drawables) {
        if (d->seenThisFrame_ == d->visible_) continue;
        d->visible_ = d->seenThisFrame_;
        d->gameObject()->SendMessage(d->visible_ ? "OnBecameVisible" : "OnBecameInvisible", {},
                                     SendMessageOptions::DontRequireReceiver);
    }
}

void FramePass::DrawAll(Renderer& r) {
    DrawCameras(r);
    ui::UiSystem::Render(r);
}

void FramePass::EnsureRegistered() {
    static const int key = 0;
    RunHooks::Once(&key, [](RunHooks& hooks) { hooks.AddRenderHook([](Renderer& r) { DrawCameras(r); }); });
}

}  // namespace engine::render
