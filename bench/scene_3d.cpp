// 3D drawing by the software rasterizer at 540x960: a tube of 24 rings of 8 boxes seen
// from inside (2,304 triangles) and a track of tiles with 8 karts seen from low behind,
// split into the frame's update and cull (Prepare) and its whole draw into the offscreen
// renderer (the picture copied straight into its frame: "texture_draws" stays 0); and
// strings made into sprites, cached and new. Bounds: draw 4 ms, update and cull 0.5 ms, a
// new text sprite 0.2 ms, a cached one next to nothing. Times are the processor time of the
// thread per frame, the wall time beside.
#include <benchmark/benchmark.h>

#include "bench/bounds/bound_check.h"
#include "bench/support/stopwatch.h"


#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/host/player.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/raster/scene_rasterizer.h"
#include "engine/render/renderer_factory.h"
#include "engine/render/sdl/sdl_renderers.h"
#include "engine/render/text_sprite_cache.h"
#include "engine/testing/scoped_temp_dir.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::MeshPrimitives;
using engine::MeshRenderer;
using engine::Quaternion;
using engine::Vector3;
namespace render = engine::render;

enum class Scene { Tube, Track };

class SceneBench {
public:
    explicit SceneBench(Scene scene) : player_(Settings(temp_)) {
        engine::Log::SetConsoleEnabled(false);
        if (!player_.Boot()) std::abort();
        render::RegisterSdlRenderers();
        made_ = render::CreateRenderer("sdl-offscreen");
        if (!made_.renderer) std::abort();
        GameObject* go = GameObject::Create("Camera");
        camera_ = go->AddComponent<Camera>();
        camera_->fog = true;
        camera_->fogStart = 20.0f;
        camera_->fogEnd = 50.0f;
        if (scene == Scene::Tube) BuildTube();
        else BuildTrack();
    }
    ~SceneBench() {
        player_.Shutdown();
        engine::Log::SetConsoleEnabled(true);
    }
    void Prepare() { raster_.Prepare(*camera_, meshes_, {}); }
    void Draw() {
        render::Renderer& r = *made_.renderer;
        r.BeginFrame(540, 960, Color::Black());
        raster_.Draw(r, *camera_, meshes_, {});
        r.EndFrame();
    }
    int Triangles() const { return raster_.PreparedTriangles(); }
    int TextureDraws() const { return made_.renderer->counts().textures; }
    double Overdraw() const { return static_cast<double>(raster_.rasterizer().CoveredPixels()) / (540.0 * 960.0); }
    // Moves the camera a little each frame, as a game does.
    void Step(int frame) {
        Vector3 p = start_ + Vector3(0, 0, static_cast<float>(frame % 60) * 0.05f);
        camera_->transform()->SetPosition(p);
    }

private:
    static engine::PlayerSettings Settings(const engine::testing::ScopedTempDir& temp) {
        engine::PlayerSettings s;
        s.dataPath = temp.File("data");
        s.randomSeed = 1;
        return s;
    }
    MeshRenderer* Add(std::shared_ptr<engine::Mesh> mesh, const Color& color, const Vector3& at, const Quaternion& q) {
        GameObject* go = GameObject::Create("Part");
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(q);
        auto* m = go->AddComponent<MeshRenderer>();
        m->mesh = std::move(mesh);
        m->color = color;
        meshes_.push_back(m);
        return m;
    }
    void BuildTube() {
        auto box = MeshPrimitives::Box({1.6f, 0.4f, 1.8f});
        for (int r = 0; r < 24; ++r) {
            for (int k = 0; k < 8; ++k) {
                float a = 6.2831853f * static_cast<float>(k) / 8.0f;
                Color c = (r + k) % 2 ? Color(0.9f, 0.3f, 0.2f, 1) : Color(0.2f, 0.5f, 0.9f, 1);
                Add(box, c, {std::cos(a) * 2.0f, std::sin(a) * 2.0f, static_cast<float>(r) * 2.0f},
                    Quaternion::Euler(0, 0, a * 57.29578f + 90.0f));
            }
        }
        start_ = {0, 0, -1};
    }
    void BuildTrack() {
        auto tile = MeshPrimitives::PlaneGrid(4, 4, 1, 1);
        for (int z = 0; z < 40; ++z) {
            for (int x = -2; x <= 2; ++x) {
                Add(tile, (x + z) % 2 ? Color(0.4f, 0.4f, 0.45f, 1) : Color(0.5f, 0.5f, 0.55f, 1),
                    {static_cast<float>(x) * 4.0f, 0, static_cast<float>(z) * 4.0f}, Quaternion::Identity());
            }
        }
        // Karts: a body and four wheels each, about 150 triangles.
        auto body = MeshPrimitives::Box({1.2f, 0.5f, 2.0f});
        auto wheel = MeshPrimitives::Cylinder(0.3f, 0.25f, 12);
        for (int k = 0; k < 8; ++k) {
            Vector3 at(static_cast<float>(k % 4) * 2.5f - 3.75f, 0.5f, 6.0f + static_cast<float>(k / 4) * 5.0f);
            Add(body, Color(0.9f, 0.2f, 0.2f, 1), at, Quaternion::Identity());
            for (int w = 0; w < 4; ++w) {
                Vector3 off((w % 2) ? 0.7f : -0.7f, -0.2f, (w / 2) ? 0.7f : -0.7f);
                Add(wheel, Color(0.1f, 0.1f, 0.1f, 1), at + off, Quaternion::Euler(0, 0, 90));
            }
        }
        start_ = {0, 2.0f, -2.0f};
        camera_->transform()->SetRotation(Quaternion::Euler(12, 0, 0));
    }
    engine::testing::ScopedTempDir temp_;
    engine::Player player_;
    render::RendererCreation made_;
    Camera* camera_ = nullptr;
    std::vector<MeshRenderer*> meshes_;
    render::SceneRasterizer raster_;
    Vector3 start_;
};

// The processor time of a frame on this thread beside the bound, the wall time beside it
// (on a shared machine the wall time also counts other programs' turns).
void Label(benchmark::State& state, const zkbench::Stopwatch& start, double boundMs) {
    const zkbench::FrameMs ms = start.MsPer(static_cast<double>(state.iterations()));
    state.SetLabel(zkbench::BoundCheck::Below("processor time", ms.cpu, boundMs) + ms.WallNote());
}

void UpdateAndCull(benchmark::State& state, Scene scene) {
    SceneBench bench(scene);
    int frame = 0;
    const zkbench::Stopwatch start;
    for (auto _ : state) {
        bench.Step(frame++);
        bench.Prepare();
    }
    Label(state, start, 0.5);
    state.counters["triangles"] = bench.Triangles();
    state.counters["bound_ms"] = 0.5;
}

void Draw(benchmark::State& state, Scene scene) {
    SceneBench bench(scene);
    int frame = 0;
    const zkbench::Stopwatch start;
    for (auto _ : state) {
        bench.Step(frame++);
        bench.Draw();
    }
    Label(state, start, 4.0);
    state.counters["triangles"] = bench.Triangles();
    state.counters["overdraw"] = bench.Overdraw();
    state.counters["texture_draws"] = bench.TextureDraws();
    state.counters["bound_ms"] = 4.0;
}

void BM_TubeUpdateAndCull(benchmark::State& state) { UpdateAndCull(state, Scene::Tube); }
BENCHMARK(BM_TubeUpdateAndCull)->Unit(benchmark::kMillisecond);
void BM_TubeDraw(benchmark::State& state) { Draw(state, Scene::Tube); }
BENCHMARK(BM_TubeDraw)->Unit(benchmark::kMillisecond);
void BM_TrackUpdateAndCull(benchmark::State& state) { UpdateAndCull(state, Scene::Track); }
BENCHMARK(BM_TrackUpdateAndCull)->Unit(benchmark::kMillisecond);
void BM_TrackDraw(benchmark::State& state) { Draw(state, Scene::Track); }
BENCHMARK(BM_TrackDraw)->Unit(benchmark::kMillisecond);

void BM_TextSpriteCached(benchmark::State& state) {
    SceneBench bench(Scene::Tube);
    render::TextSpriteCache* cache = render::TextSpriteCache::Current();
    cache->Get("Lap 3/3", 32.0f);
    for (auto _ : state) benchmark::DoNotOptimize(cache->Get("Lap 3/3", 32.0f));
    state.counters["bound_ms"] = 0.0;
}
BENCHMARK(BM_TextSpriteCached)->Unit(benchmark::kMicrosecond);

// New strings through the offscreen renderer's fonts.
void BM_TextSpriteNew(benchmark::State& state) {
    SceneBench bench(Scene::Tube);
    render::RendererCreation made = render::CreateRenderer("sdl-offscreen");
    render::TextSpriteCache cache(*made.renderer);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(cache.Get("Score " + std::to_string(i++), 32.0f));
    state.counters["bound_ms"] = 0.2;
}
BENCHMARK(BM_TextSpriteNew)->Unit(benchmark::kMicrosecond);

}  // namespace

ZKBENCH_MAIN()
