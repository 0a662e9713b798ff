// UI costs per frame on a canvas of 5,000 graphics: the UI frame step (canvas scale and
// layout) and the pointer hit test, as the event system runs them each frame.
#include <benchmark/benchmark.h>

#include "bench/bounds/bound_check.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/host/player.h"
#include "engine/testing/scoped_temp_dir.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/vertical_layout_group.h"

namespace {

using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

constexpr int kRows = 50;
constexpr int kPerRow = 100;

// A booted player with a canvas: a vertical group of 50 rows, each a horizontal group
// of 100 images (5,000 graphics, all pointer targets).
class UiBench {
public:
    UiBench() : player_(Settings(temp_)) {
        engine::Log::SetConsoleEnabled(false);
        if (!player_.Boot()) std::abort();
        GameObject* canvasGo = GameObject::Create<ui::RectTransform>("Canvas");
        canvasGo->AddComponent<ui::Canvas>();
        GameObject* list = GameObject::Create<ui::RectTransform>("List", canvasGo->transform());
        root_ = dynamic_cast<ui::RectTransform*>(list->transform());
        root_->SetAnchors(Vector2::Zero(), Vector2::One());
        root_->SetSizeDelta(Vector2::Zero());
        group_ = list->AddComponent<ui::VerticalLayoutGroup>();
        for (int r = 0; r < kRows; ++r) {
            GameObject* row = GameObject::Create<ui::RectTransform>("Row" + std::to_string(r), list->transform());
            auto* h = row->AddComponent<ui::HorizontalLayoutGroup>();
            h->spacing = 1.0f;
            rows_.push_back(h);
            for (int i = 0; i < kPerRow; ++i) {
                GameObject* cell = GameObject::Create<ui::RectTransform>("Cell", row->transform());
                cell->AddComponent<ui::Image>();
            }
        }
        ui::UiSystem::UpdateCanvases();
        // The first hit test gathers the canvas's graphics; the frames measure the rest.
        ui::GraphicRaycaster::RaycastFirst(Vector2::Zero());
    }
    ~UiBench() {
        player_.Shutdown();
        engine::Log::SetConsoleEnabled(true);
    }
    // One row's spacing changes: the whole list is laid out again (its layout root), but
    // only that row's cells move.
    void ChangeOneRow() {
        ui::HorizontalLayoutGroup* row = rows_[kRows / 2];
        row->spacing = row->spacing == 1.0f ? 2.0f : 1.0f;
        ui::LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<ui::RectTransform*>(row->transform()));
    }
    void Relayout() {
        group_->spacing = group_->spacing == 0.0f ? 0.5f : 0.0f;
        ui::LayoutRebuilder::MarkLayoutForRebuild(root_);
    }

private:
    static engine::PlayerSettings Settings(const engine::testing::ScopedTempDir& temp) {
        engine::PlayerSettings s;
        s.dataPath = temp.File("data");
        s.randomSeed = 1;
        return s;
    }
    engine::testing::ScopedTempDir temp_;
    engine::Player player_;
    ui::RectTransform* root_ = nullptr;
    ui::VerticalLayoutGroup* group_ = nullptr;
    std::vector<ui::HorizontalLayoutGroup*> rows_;
};

Vector2 PointerAt(int i) {
    return Vector2(static_cast<float>((i * 37) % 540), static_cast<float>((i * 91) % 960));
}

// Frames of a change (or none), the UI frame step and one hit test.
void RunFrames(benchmark::State& state, void (UiBench::*change)()) {
    UiBench bench;
    int i = 0;
    for (auto _ : state) {
        if (change) (bench.*change)();
        ui::UiSystem::UpdateCanvases();
        benchmark::DoNotOptimize(ui::GraphicRaycaster::RaycastFirst(PointerAt(i++)));
    }
}

// Layout unchanged since the previous frame.
void BM_UiFrameSteady(benchmark::State& state) { RunFrames(state, nullptr); }
BENCHMARK(BM_UiFrameSteady)->Unit(benchmark::kMicrosecond);

// One row changes each frame, so the whole list runs its layout pass.
void BM_UiFrameOneRowChanged(benchmark::State& state) { RunFrames(state, &UiBench::ChangeOneRow); }
BENCHMARK(BM_UiFrameOneRowChanged)->Unit(benchmark::kMicrosecond);

// Every frame all 5,000 cells get a new size.
void BM_UiFrameFullLayout(benchmark::State& state) { RunFrames(state, &UiBench::Relayout); }
BENCHMARK(BM_UiFrameFullLayout)->Unit(benchmark::kMicrosecond);

// A hit test where nothing is hit: every graphic is tried.
void BM_HitTestMiss(benchmark::State& state) {
    UiBench bench;
    for (auto _ : state) benchmark::DoNotOptimize(ui::GraphicRaycaster::RaycastFirst(Vector2(-5.0f, -5.0f)));
}
BENCHMARK(BM_HitTestMiss)->Unit(benchmark::kMicrosecond);

}  // namespace

ZKBENCH_MAIN()
