// Drawing a frame of each of the screen UI's menus (start, login, game picker, resource
// list, teacher dashboard) with the SDL software renderer at the phone screen size
// (540x960 portrait, pixels written), the whole app booted headless on the screen UI
// against the in-process stand-in service and signed in where the menu needs it.
//
// Each figure is the processor time of a frame on its thread beside its bound. Argument 0
// draws as the player does (what is unchanged comes from the renderer's kept layer); 1
// draws every frame in full.
#include <benchmark/benchmark.h>

#include <time.h>

#include <functional>
#include <string>

#include "bench/bounds/bound_check.h"
#include "bench/support/drawn_frames.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/net/request_pump.h"
#include "engine/testing/fake_platform.h"
#include "service/test_server.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/app/start_scene.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/ui/screen_manager.h"
#include "src/web/web_service.h"
#include "tests/screens/screen_player.h"
#include "tests/src/core/served_app_support.h"

namespace {

using zeltor_screens::ScreenPlayer;

constexpr double kFrameBoundMs = 1.5;

struct Menu {
    const char* screen;  // the name the screen manager knows it by
    const char* role;    // the seeded account signed in first; none: nobody
};

// The app booted on the screen UI, showing one menu, drawn offscreen.
class App {
public:
    explicit App(const Menu& menu) {
        engine::Log::SetConsoleEnabled(false);
        ok_ = Open(menu);
    }
    ~App() { engine::Log::SetConsoleEnabled(true); }
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    bool ok() const { return ok_; }
    ScreenPlayer& screen() { return screen_; }

private:
    bool WaitFor(const std::function<bool()>& pred) { return zeltor_test::WaitForServed(screen_, pred, 1000, 0.0f, 1); }

    bool Open(const Menu& menu) {
        screen_.ExpectLog(engine::LogLevel::Warning, "");
        if (!zeltor_test::BootServed(screen_, server_, ZeltorKorvo::UI::NewStartScene::kName)) return false;
        ScreenManager* manager = nullptr;
        if (!WaitFor([&manager] {
                if (engine::SceneManager::activeSceneName() != "NewStart") return false;
                manager = engine::Object::FindObjectOfType<ScreenManager>();
                return manager != nullptr && manager->GetCurrentScreen() != nullptr;
            })) {
            return false;
        }
        if (menu.role != nullptr) {
            std::string username, password;
            if (!zeltor_test::SeededAccount(menu.role, &username, &password)) return false;
            bool done = false;
            ZeltorKorvo::ZeltorLib::Service().Login(username, password, [&done] { done = true; });
            if (!WaitFor([&done] { return done && ZeltorKorvo::ZeltorLib::User().HasData(); })) return false;
        }
        manager->ChangeTo(menu.screen);
        if (!WaitFor([manager, &menu] {
                ZeltorScreen* current = manager->GetCurrentScreen();
                return current != nullptr && current == manager->GetScreenByName(menu.screen) &&
                       current->gameObject()->activeInHierarchy();
            })) {
            return false;
        }
        // What the menu asks of the service comes in, and its openings end.
        if (!WaitFor([] { return engine::net::RequestPump::Current().RunningCount() == 0; })) return false;
        screen_.StepFrames(30);
        return true;
    }

    engine::testing::FakePlatform platform_;
    ScreenPlayer screen_{zeltor_screens::Frames::Drawn};
    zeltor::service::TestServer server_;
    bool ok_ = false;
};

// Player frames, each drawn and presented (no frame skipped).
void DrawFrames(benchmark::State& state, const Menu& menu) {
    const bool full = state.range(0) >= 1;
    App app(menu);
    if (!app.ok()) {
        state.SkipWithError("the menu did not open");
        return;
    }
    engine::render::Renderer& renderer = app.screen().player().renderer();
    renderer.SetKeepLayers(!full);
    app.screen().StepFrames(3);
    const auto times = zkbench::DrawnFrames::TimeOnThread(state, [&app] { app.screen().StepFrame(); });
    bool drew = false;
    const std::string mode = zkbench::DrawnFrames::Mode(renderer, false, &drew);
    renderer.SetKeepLayers(true);
    if (!drew) state.SkipWithError(("the frames were not drawn: " + mode).c_str());
    state.SetLabel(zkbench::BoundCheck::Below(full ? "in full" : "processor time", times.cpu, kFrameBoundMs) +
                   times.WallNote() + "; " + mode);
}

void BM_ScreenStartFrame(benchmark::State& state) { DrawFrames(state, {AccountScreenName::Start, nullptr}); }
void BM_ScreenLoginFrame(benchmark::State& state) { DrawFrames(state, {AccountScreenName::Login, nullptr}); }
void BM_ScreenGamePickerFrame(benchmark::State& state) { DrawFrames(state, {AccountScreenName::GameSelection, "student"}); }
void BM_ScreenResourceListFrame(benchmark::State& state) { DrawFrames(state, {AccountScreenName::ResourceList, "student"}); }
void BM_ScreenTeacherDashboardFrame(benchmark::State& state) {
    DrawFrames(state, {AccountScreenName::TeacherDashboard, "teacher"});
}
const int kIterations = zkbench::BoundCheck::Iterations(200);
BENCHMARK(BM_ScreenStartFrame)->DenseRange(0, 1)->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenLoginFrame)->DenseRange(0, 1)->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenGamePickerFrame)->DenseRange(0, 1)->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenResourceListFrame)->DenseRange(0, 1)->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenTeacherDashboardFrame)->DenseRange(0, 1)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

}  // namespace

ZKBENCH_MAIN()
