// Drawing a frame of each menu and of Quizmore in play with the SDL software renderer at
// the phone screen size (540x960 portrait, 960x540 landscape), the whole app booted
// headless against the in-process stand-in service; and what a still menu costs when the
// player skips unchanged frames and paces itself to 60 frames a second.
//
// Each figure is printed beside its bound in the benchmark's label. Argument 0 draws as the
// player does (a still screen's frames come from the renderer's kept layer); 1 draws every
// frame in full; 2 also draws every UI mesh as triangles, as the renderer did before plain
// rectangles were drawn as rectangles: the figures to compare with.
#include <benchmark/benchmark.h>

#include "bench/bounds/bound_check.h"
#include "bench/support/drawn_frames.h"

#include <time.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/host/frame_pacer.h"
#include "engine/testing/fake_platform.h"
#include "engine/ui/graphic.h"
#include "service/test_server.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/core/ui_database.h"
#include "src/web/web_service.h"
#include "tests/screens/quizmore_play.h"
#include "tests/screens/screen_player.h"
#include "tests/src/core/served_app_support.h"

namespace {

using zeltor_screens::ScreenPlayer;

constexpr double kFrameBoundMs = 1.5;
constexpr double kStillCoreBound = 0.05;

enum class Screen { Start, GamePicker, GameList, Quizmore };

bool Active(engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
ZeltorKorvo::UI::UIDatabase& Db() { return *ZeltorKorvo::ZeltorLib::UIDatabase(); }

// The app booted on one screen, drawn offscreen.
class App {
public:
    explicit App(Screen which) {
        engine::Log::SetConsoleEnabled(false);
        ok_ = Open(which);
    }
    ~App() { engine::Log::SetConsoleEnabled(true); }
    bool ok() const { return ok_; }
    ScreenPlayer& screen() { return screen_; }

private:
    bool WaitFor(const std::function<bool()>& pred) { return zeltor_test::WaitForServed(screen_, pred, 1000, 0.0f, 1); }

    bool Open(Screen which) {
        if (which == Screen::Quizmore) {
            screen_.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
            return zeltor_screens::PlayQuizmore(screen_, zeltor_screens::SumsResource(5), nullptr);
        }
        if (!zeltor_test::BootServed(screen_, server_)) return false;
        if (!WaitFor([] { return ZeltorKorvo::ZeltorLib::UIDatabase() != nullptr && Active(Db().Start.Get()); })) {
            return false;
        }
        if (which == Screen::Start) return Settle();
        std::string username, password;
        if (!zeltor_test::SeededAccount("student", &username, &password)) return false;
        bool done = false;
        ZeltorKorvo::ZeltorLib::Service().Login(username, password, [&done] { done = true; });
        if (!WaitFor([&done] { return done && ZeltorKorvo::ZeltorLib::User().HasData(); })) return false;
        if (!WaitFor([] { return Active(Db().GameSelectionWindow.Get()) && !Active(Db().LoadingWidget.Get()); })) {
            return false;
        }
        if (which == Screen::GamePicker) return Settle();
        if (!screen_.Click(engine::GameObject::Find("Canvas/GameSelectionWindow/GameGrid/Quizmore")) ||
            !screen_.Click(engine::GameObject::Find("Canvas/GameSelectionWindow/LaunchGameButton"))) {
            return false;
        }
        if (!WaitFor([] { return Active(Db().GameListWindow.Get()) && !Active(Db().LoadingWidget.Get()); })) {
            return false;
        }
        return Settle();
    }
    bool Settle() {
        screen_.StepFrames(30);
        return true;
    }

    // Its frames are drawn: pixels written, as a window would show them.
    ScreenPlayer screen_{zeltor_screens::Frames::Drawn};
    engine::testing::FakePlatform platform_;
    zeltor::service::TestServer server_;
    bool ok_ = false;
};

// Player frames, each drawn and presented (no frame skipped).
void DrawFrames(benchmark::State& state, Screen which) {
    const bool full = state.range(0) >= 1;
    const bool triangles = state.range(0) >= 2;
    App app(which);
    if (!app.ok()) {
        state.SkipWithError("the screen did not open");
        return;
    }
    engine::ui::Graphic::SetDrawMeshesAsTriangles(triangles);
    app.screen().player().renderer().SetKeepLayers(!full);
    app.screen().StepFrames(3);
    // The figure is the processor time the frame takes on its thread: on a shared machine
    // the wall time also counts the turns other programs take (shown beside it).
    const auto times = zkbench::DrawnFrames::TimeOnThread(state, [&app] { app.screen().StepFrame(); });
    bool drew = false;
    const std::string mode = zkbench::DrawnFrames::Mode(app.screen().player().renderer(), false, &drew);
    engine::ui::Graphic::SetDrawMeshesAsTriangles(false);
    app.screen().player().renderer().SetKeepLayers(true);
    if (!drew) state.SkipWithError(("the frames were not drawn: " + mode).c_str());
    const char* what = triangles ? "in full, every mesh as triangles" : full ? "in full" : "processor time";
    // Every mesh as triangles is how the menus were drawn before: there to compare with.
    state.SetLabel((triangles ? zkbench::BoundCheck::Beside(what, times.cpu, kFrameBoundMs)
                              : zkbench::BoundCheck::Below(what, times.cpu, kFrameBoundMs)) +
                   times.WallNote() + "; " + mode);
}

void BM_StartWindowFrame(benchmark::State& state) { DrawFrames(state, Screen::Start); }
void BM_GamePickerFrame(benchmark::State& state) { DrawFrames(state, Screen::GamePicker); }
void BM_GameListFrame(benchmark::State& state) { DrawFrames(state, Screen::GameList); }
void BM_QuizmoreFrame(benchmark::State& state) { DrawFrames(state, Screen::Quizmore); }
BENCHMARK(BM_StartWindowFrame)->DenseRange(0, 2)->Iterations(zkbench::BoundCheck::Iterations(200))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GamePickerFrame)->DenseRange(0, 2)->Iterations(zkbench::BoundCheck::Iterations(200))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameListFrame)->DenseRange(0, 2)->Iterations(zkbench::BoundCheck::Iterations(200))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuizmoreFrame)->DenseRange(0, 2)->Iterations(zkbench::BoundCheck::Iterations(200))->Unit(benchmark::kMillisecond);

// A still game picker for one second of real time, paced to 60 frames a second with
// unchanged frames skipped, as the desktop player runs it: the share of a core it uses.
void BM_StillMenuSecond(benchmark::State& state) {
    App app(Screen::GamePicker);
    if (!app.ok()) {
        state.SkipWithError("the screen did not open");
        return;
    }
    app.screen().player().renderer().SetSkipUnchangedFrames(true);
    app.screen().StepFrames(3);
    const auto origin = std::chrono::steady_clock::now();
    engine::host::FramePacer pacer(
        [origin] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count(); },
        [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); });
    double share = 0.0;
    int presented = 0;
    for (auto _ : state) {
        const int before = app.screen().player().renderer().presentedFrames();
        const double cpu = zkbench::Stopwatch::ThreadCpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 60; ++i) {
            pacer.BeginFrame();
            app.screen().StepFrame();
            pacer.EndFrame();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        share = (zkbench::Stopwatch::ThreadCpuSeconds() - cpu) / seconds;
        presented = app.screen().player().renderer().presentedFrames() - before;
    }
    state.SetLabel(zkbench::BoundCheck::Below("a still second", share * 100.0, kStillCoreBound * 100.0, "% of a core") +
                   " (" + std::to_string(presented) + " frames presented)");
}
BENCHMARK(BM_StillMenuSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

ZKBENCH_MAIN()
