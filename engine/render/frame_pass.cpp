#include "engine/render/frame_pass.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/run_hooks.h"
#include "engine/core/transform.h"
#include "engine/core/type_match_cache.h"
#include "engine/core/hierarchy_kept.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/raster/scene_rasterizer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/world_points.h"
#include "engine/media/sprite.h"

namespace engine::render {

namespace {

struct Source {
    const void* key = nullptr;
    int rank = 0;
    FramePass::CameraSource source;
};

struct Registered {
    const void* key = nullptr;
    FramePass::Overlay overlay;
};

// A drawable found for this frame.
struct Item {
    Drawable* drawable;
    int kind;
    // Worked out for the first camera that draws the item's layer, for all of them.
    Bounds bounds;
    bool measured = false;
};

// A camera pass's lists, kept from frame to frame so that their room is not asked for
// again each frame.
struct Scratch {
    std::vector<std::shared_ptr<const Source>> sources;
    std::vector<Camera*> cameras;
    std::vector<Item> drawables;
    std::vector<MeshRenderer*> meshes;
    std::vector<TextMesh*> texts;
    std::vector<LayeredDraw> layered;
};

// What other modules registered for the current run.
struct State {
    std::vector<std::shared_ptr<const Source>> sources;
    Scratch scratch;
    bool drawing = false;
    std::vector<Registered> overlays;
    // What the last walk of the scenes found, while the hierarchy stays as it was.
    HierarchyKept<std::vector<Object::Kinded>> found;
};
State& S() {
    static State state;
    return state;
}

// Forgets the registrations when the run ends; false outside a run.
bool InRun() {
    return RunHooks::Once(&S(), [](RunHooks& hooks) {
        hooks.AddShutdownHook([] {
            S().sources.clear();
            S().scratch = Scratch();
            S().overlays.clear();
            S().found.Forget();
        });
    });
}

Vector2 ToScreen(const Camera& camera, const Camera::Sight& sight, const Vector3& world, float* depth = nullptr) {
    Vector3 s = camera.WorldToScreenPoint(world, sight);
    if (depth) *depth = s.z;
    return {s.x, s.y};
}

// A picture on the transform's x-y plane, `unitsPerPixel` world units per texture pixel.
struct Flat {
    const media::Sprite* sprite = nullptr;
    Transform* transform = nullptr;
    Color tint = Color::White();
    bool flipX = false;
    bool flipY = false;
    int order = 0;
    float unitsPerPixel = 0.01f;
};

void AddFlat(std::vector<LayeredDraw>& out, const Camera& camera, const Camera::Sight& sight,
             const Flat& f) {
    const media::Sprite& sprite = *f.sprite;
    float w = sprite.rect().width * f.unitsPerPixel, h = sprite.rect().height * f.unitsPerPixel;
    float x0 = -sprite.pivot().x * w, y0 = -sprite.pivot().y * h;
    const WorldPoints toWorld(*f.transform);
    float z0 = 0.0f, z1 = 0.0f, z3 = 0.0f;
    Vector2 p0 = ToScreen(camera, sight, toWorld({x0, y0, 0}), &z0);
    Vector2 p1 = ToScreen(camera, sight, toWorld({x0 + w, y0, 0}), &z1);
    Vector2 p3 = ToScreen(camera, sight, toWorld({x0, y0 + h, 0}), &z3);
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
    d.tint = f.tint;
    d.flipX = f.flipX;
    d.flipY = f.flipY != mirrored;
    d.rotation = angle;
    out.push_back({f.order, z0, {}, std::move(d)});
}

void AddSprite(std::vector<LayeredDraw>& out, const Camera& camera, const Camera::Sight& sight,
               SpriteRenderer* s) {
    if (!s->sprite || !s->sprite->texture()) return;
    float ppu = s->sprite->pixelsPerUnit() > 0.0f ? s->sprite->pixelsPerUnit() : 100.0f;
    AddFlat(out, camera, sight, {s->sprite.get(), s->transform(), s->color, s->flipX, s->flipY, s->sortingOrder, 1.0f / ppu});
}

// Texts seen by a 2D camera sort with the sprites; the sprite is kept alive by the draw.
void AddText(std::vector<LayeredDraw>& out, const Camera& camera, const Camera::Sight& sight,
             TextMesh* text) {
    std::shared_ptr<media::Sprite> sprite = text->sprite();
    if (!sprite || !sprite->texture() || !(text->fontSize > 0.0f)) return;
    AddFlat(out, camera, sight,
            {sprite.get(), text->transform(), Color::White(), false, false, text->sortingOrder,
             text->characterSize / text->fontSize});
}

// What the pass does with a component: the bits of a camera and of a drawable (with
// the kind of drawable in the bits above them).
enum : int {
    kNotDrawn = 0,
    kIsCamera = 1,
    kIsDrawable = 2,
    kIsMesh = 4,
    kIsText = 8,
    kIsSprite = 16,
};

// The kind of a component's type, worked out once per type (the casts the pass made on
// every drawable of every frame).
int KindOf(const Object* o) {
    static TypeMatchCache known;
    const std::type_info& type = typeid(*o);
    int kind = known.Find(type);
    if (kind != TypeMatchCache::kUnknown) return kind;
    kind = kNotDrawn;
    if (dynamic_cast<const Camera*>(o)) kind |= kIsCamera;
    if (dynamic_cast<const Drawable*>(o)) {
        kind |= kIsDrawable;
        if (dynamic_cast<const MeshRenderer*>(o)) {
            kind |= kIsMesh;
        } else if (dynamic_cast<const TextMesh*>(o)) {
            kind |= kIsText;
        } else if (dynamic_cast<const SpriteRenderer*>(o)) {
            kind |= kIsSprite;
        }
    }
    known.Store(type, kind);
    return kind;
}

}  // namespace

void FramePass::DrawCameras(Renderer& r) {
    // One walk of the loaded scenes finds the cameras and the drawables, each in hierarchy
    // order; the cameras then go in depth order as Camera::allCameras gives them. A kind
    // depends on the type alone, so the walk finds the same until the hierarchy changes.
    const std::vector<Object::Kinded>& found = S().found.Get([] {
        std::vector<Object::Kinded> kinded;
        Object::FindComponentsWhere(&KindOf, kinded);
        return kinded;
    });
    // A pass started from inside another (a message sent at the end) has lists of its own.
    Scratch own;
    Scratch& scratch = S().drawing ? own : S().scratch;
    const bool outermost = !S().drawing;
    S().drawing = true;
    std::vector<Camera*>& cameras = scratch.cameras;
    std::vector<Item>& drawables = scratch.drawables;
    cameras.clear();
    drawables.clear();
    for (const auto& [o, kind] : found) {
        if (kind & kIsCamera) {
            auto* c = static_cast<Camera*>(static_cast<Component*>(o));
            if (c->isActiveAndEnabled()) cameras.push_back(c);
        }
        if (kind & kIsDrawable) {
            auto* d = static_cast<Drawable*>(static_cast<Component*>(o));
            if (!d->isActiveAndEnabled()) continue;
            d->seenThisFrame_ = false;
            drawables.push_back({d, kind, Bounds(), false});
        }
    }
    Camera::SortByDepth(cameras);
    // A source may register another while it runs: the pass asks those of its start.
    std::vector<std::shared_ptr<const Source>>& sources = scratch.sources;
    sources = S().sources;
    for (const auto& s : sources) {
        if (s->source.begin) s->source.begin();
    }

    for (Camera* camera : cameras) {
        Rect pr = camera->pixelRect();
        if (pr.width <= 0.0f || pr.height <= 0.0f) continue;
        if (camera->clearFlags == CameraClearFlags::SolidColor) {
            Color bg = camera->backgroundColor;
            bg.a = 1.0f;
            r.FillRect(pr, bg);
        }
        r.PushClipRect(pr);
        std::vector<MeshRenderer*>& meshes = scratch.meshes;
        std::vector<TextMesh*>& texts = scratch.texts;
        std::vector<LayeredDraw>& layered = scratch.layered;
        meshes.clear();
        texts.clear();
        layered.clear();
        // Nothing in this loop moves the camera or changes the screen.
        const Camera::Sight sight = camera->SightNow();
        for (Item& item : drawables) {
            Drawable* d = item.drawable;
            if (!camera->DrawsLayerOf(d->gameObject())) continue;
            if (!item.measured) {
                item.bounds = d->bounds();
                item.measured = true;
            }
            if (camera->CanSee(item.bounds, sight)) d->seenThisFrame_ = true;
            if (item.kind & kIsMesh) {
                meshes.push_back(static_cast<MeshRenderer*>(d));
            } else if (item.kind & kIsText) {
                auto* text = static_cast<TextMesh*>(d);
                if (camera->orthographic) {
                    AddText(layered, *camera, sight, text);
                } else {
                    texts.push_back(text);
                }
            } else if (item.kind & kIsSprite) {
                AddSprite(layered, *camera, sight, static_cast<SpriteRenderer*>(d));
            }
        }
        for (const auto& s : sources) s->source.collect(*camera, r, layered);
        if (!meshes.empty() || !texts.empty()) {
            auto& raster = camera->sceneRasterizer();
            if (!raster) raster = std::make_shared<SceneRasterizer>();
            raster->Draw(r, *camera, meshes, texts);
        }
        std::stable_sort(layered.begin(), layered.end(), [](const LayeredDraw& a, const LayeredDraw& b) {
            if (a.order != b.order) return a.order < b.order;
            return a.depth > b.depth;
        });
        for (const auto& item : layered) {
            if (item.draw) {
                item.draw();
            } else {
                r.DrawTexture(item.texture);
            }
        }
        layered.clear();  // lets go of the pictures drawn
        r.PopClipRect();
    }

    for (const Item& item : drawables) {
        Drawable* d = item.drawable;
        if (d->seenThisFrame_ == d->visible_) continue;
        d->visible_ = d->seenThisFrame_;
        d->gameObject()->SendMessage(d->visible_ ? "OnBecameVisible" : "OnBecameInvisible", {},
                                     SendMessageOptions::DontRequireReceiver);
    }
    sources.clear();
    cameras.clear();
    drawables.clear();
    if (outermost) S().drawing = false;
}

void FramePass::DrawAll(Renderer& r) {
    DrawCameras(r);
    const std::vector<Registered> overlays = S().overlays;
    for (const Registered& o : overlays) o.overlay(r);
}

void FramePass::AddCameraSource(const void* key, int rank, CameraSource source) {
    if (!InRun() || !source.collect) return;
    auto& v = S().sources;
    for (const auto& s : v) {
        if (s->key == key) return;
    }
    auto at = std::upper_bound(v.begin(), v.end(), rank,
                               [](int r, const std::shared_ptr<const Source>& s) { return r < s->rank; });
    v.insert(at, std::make_shared<const Source>(Source{key, rank, std::move(source)}));
}

void FramePass::AddOverlay(const void* key, Overlay overlay) {
    if (!InRun() || !overlay) return;
    auto& v = S().overlays;
    for (const Registered& o : v) {
        if (o.key == key) return;
    }
    v.push_back(Registered{key, std::move(overlay)});
}

void FramePass::EnsureRegistered() {
    static const int key = 0;
    RunHooks::Once(&key, [](RunHooks& hooks) { hooks.AddRenderHook([](Renderer& r) { DrawCameras(r); }); });
}

}  // namespace engine::render
