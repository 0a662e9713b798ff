/*
 * Exercises the life of a Player: booting, the order of phases within a frame, scene loading,
 * shutdown, and what carries over to the next run. Most tests let a Harness boot and step the
 * player; those about failed boots and saved preferences build a Player by hand on a temporary
 * folder and read the log through their own sink. Order is tested by having hooks and component
 * callbacks append names to one shared list, which is then compared whole. Because the current
 * player, time, scenes and preferences are static state, each player has to be gone before the
 * next can boot.
 */
#include "engine/host/player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/null/null_renderer.h"
#include "engine/routine/wait.h"
#include "engine/testing/harness.h"
#include "engine/testing/scoped_temp_dir.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Player;
using engine::PlayerSettings;
using engine::testing::Harness;

// AddComponent takes no arguments here, so Phases reaches the test's list through this pointer. It
// must be set before a Phases object runs and may be cleared only after the harness has gone.
std::vector<std::string>* g_order = nullptr;

// Logs every callback it gets. The first Update also starts one delayed call, one routine and one
// destruction, so frame one and frame two give different lists.
struct Phases : Component {
    bool destroyed = false;
    void FixedUpdate() override { g_order->push_back("fixed"); }
    void Update() override {
        g_order->push_back("update");
        // Without this guard each frame would queue the extra work again and the second list would
        // hold "invoke" and "destroy" too.
        if (!destroyed) {
            destroyed = true;
            // A delay of zero does not call at once: "invoke" comes after "update" and before
            // "late" of the same frame.
            Invoke(&Phases::Delayed, 0.0f);
            StartRoutine(Waits());
            // Destruction is deferred as well. Doomed logs "destroy" after "late" and before
            // "render", not inside this call.
            Destroy(GameObject::Create("victim")->AddComponent<Doomed>());
        }
    }
    void LateUpdate() override { g_order->push_back("late"); }
    void Delayed() { g_order->push_back("invoke"); }
    engine::Routine Waits() {
        co_await engine::Wait::Frame();  // resumes next frame after Update
        g_order->push_back("routine");
        co_await engine::Wait::EndOfFrame();
        g_order->push_back("end of frame");
    }
    struct Doomed : Component {
        void OnDestroy() override { g_order->push_back("destroy"); }
    };
};

TEST(Player, FrameRunsItsPhasesInOrder) {
    std::vector<std::string> order;
    g_order = &order;
    {
        engine::testing::HarnessOptions o;
        // With this delta each of the two frames runs exactly one fixed step, so "fixed" and
        // "physics" appear once per list.
        o.frameDelta = 0.02f;
        Harness h(o);
        auto& p = h.player();
        p.AddPump([&] { order.push_back("pump"); });
        p.SetInputHook([&] { order.push_back("input"); });
        p.AddFixedStepHook([&] { order.push_back("physics"); });
        p.AddRenderHook([&](engine::render::Renderer&) { order.push_back("render"); });
        GameObject::Create("p")->AddComponent<Phases>();
        h.StepFrame();
        EXPECT_EQ(order, (std::vector<std::string>{"pump", "input", "fixed", "physics", "update", "invoke", "late",
                                                   "destroy", "render"}));
        // Clearing leaves only the second frame in the list. The routine now resumes after
        // "update", and its wait for the end of the frame finishes after "late" but still before
        // "render".
        order.clear();
        h.StepFrame();
        EXPECT_EQ(order, (std::vector<std::string>{"pump", "input", "fixed", "physics", "update", "routine", "late",
                                                   "end of frame", "render"}));
        // The null renderer draws nothing but counts, so it shows that both steps reached it.
        EXPECT_EQ(dynamic_cast<engine::render::NullRenderer&>(p.renderer()).counts().frames, 2);
    }
    g_order = nullptr;
}

// Shutdown destroys the scene objects first, then runs the hooks in reverse order of adding, and
// resets the statics last, so a hook may still use them.
TEST(Player, ShutdownRunsHooksNewestFirstAfterTheScenesAndResetsStatics) {
    std::vector<std::string> order;
    {
        Harness h;
        struct Noisy : Component {
            std::vector<std::string>* order = nullptr;
            void OnDestroy() override { order->push_back("OnDestroy"); }
        };
        GameObject::Create("n")->AddComponent<Noisy>()->order = &order;
        h.player().AddShutdownHook([&] { order.push_back("first hook"); });
        h.player().AddShutdownHook([&] {
            order.push_back("second hook");
            EXPECT_FALSE(engine::Application::persistentDataPath().empty()) << "statics still set for the hooks";
        });
        // Moves the scale off its default, so that the 1.0 read after shutdown proves a reset.
        engine::Time::SetTimeScale(0.0f);
        // Shut down by hand, while the harness is still alive, so the results can be checked
        // inside the block.
        h.Shutdown();
        EXPECT_EQ(order, (std::vector<std::string>{"OnDestroy", "second hook", "first hook"}));
        EXPECT_EQ(Player::Current(), nullptr);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(engine::SceneManager::GetActiveScene(), nullptr);
    }
}

TEST(Player, OnlyOnePlayerIsCurrent) {
    Harness h;
    EXPECT_EQ(Player::Current(), &h.player());
    engine::testing::ScopedTempDir temp;
    PlayerSettings s;
    s.dataPath = temp.File("second");
    // Constructing a second player takes nothing from the first; it is Boot that is refused, and
    // the refusal leaves the current player as it was.
    Player second(std::move(s));
    h.ExpectLog(engine::LogLevel::Error, "another player is running");
    EXPECT_FALSE(second.Boot());
    EXPECT_EQ(Player::Current(), &h.player());
}

// A plain file stands where a parent folder is needed, so no folder can be created below it. A
// failed Boot must also leave no current player behind.
TEST(Player, BootFailsWhenTheDataFolderCannotBeMade) {
    engine::testing::ScopedTempDir temp;
    std::string file = temp.File("plain-file");
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    std::vector<engine::LogEntry> seen;
    // No harness watches the log here, so a sink collects it. The sink holds a reference to the
    // local list and is removed before that list goes out of scope.
    auto id = engine::Log::AddSink([&](const engine::LogEntry& e) { seen.push_back(e); });
    PlayerSettings s;
    s.dataPath = file + "/data";
    Player p(std::move(s));
    EXPECT_FALSE(p.Boot());
    engine::Log::RemoveSink(id);
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(seen.back().message.find("cannot create the data folder"), std::string::npos);
    EXPECT_EQ(Player::Current(), nullptr);
}

// Each pass ends by destroying its Harness. The second pass would find the frame count, the scene
// "S" or the object "x" of the first if a static survived.
TEST(Player, TwoRunsInARowStartClean) {
    for (int run = 0; run < 2; ++run) {
        Harness h;
        EXPECT_EQ(engine::Time::frameCount(), 0);
        EXPECT_EQ(engine::SceneManager::sceneCountInBuildSettings(), 0);
        EXPECT_EQ(engine::Object::FindObjectOfType<Component>(true), nullptr);
        engine::SceneManager::RegisterScene("S", [](engine::Scene&) { GameObject::Create("x"); });
        ASSERT_TRUE(h.player().LoadSceneNow("S"));
        h.StepFrames(3);
        EXPECT_NE(GameObject::Find("x"), nullptr);
    }
}

TEST(Player, LoadSceneNowIsRefusedInsideAFrame) {
    Harness h;
    engine::SceneManager::RegisterScene("S", [](engine::Scene&) {});
    struct Loader : Component {
        // Starts as true, so the false checked at the end proves that Update ran and that the call
        // was refused.
        bool result = true;
        void Update() override { result = Player::Current()->LoadSceneNow("S"); }
    };
    auto* l = GameObject::Create("l")->AddComponent<Loader>();
    h.ExpectLog(engine::LogLevel::Error, "refused inside a frame");
    h.StepFrame();
    EXPECT_FALSE(l->result);
}

}  // namespace

namespace {

using engine::Player;
using engine::PlayerSettings;

// Two players use the same data folder one after the other. The second can know 12 and "es" only
// from the file that the first wrote during Shutdown.
TEST(PrefsAcrossPlayerRuns, SurviveARestartOfThePlayer) {
    engine::testing::ScopedTempDir temp;
    auto boot = [&](Player& p) { ASSERT_TRUE(p.Boot()); };
    {
        PlayerSettings s;
        s.dataPath = temp.File("data");
        Player p(std::move(s));
        boot(p);
        engine::Prefs::Current().SetInt("SELECTED_CLASS", 12);
        engine::Prefs::Current().SetString("language", "es");
        p.Shutdown();  // not saved by hand: shutdown writes it
        EXPECT_FALSE(engine::Prefs::HasCurrent());
    }
    PlayerSettings s;
    s.dataPath = temp.File("data");
    Player p(std::move(s));
    boot(p);
    EXPECT_EQ(engine::Prefs::Current().GetInt("SELECTED_CLASS"), 12);
    // The fallback "en" differs from the stored "es", so a lost value would show.
    EXPECT_EQ(engine::Prefs::Current().GetString("language", "en"), "es");
    EXPECT_EQ(p.prefs(), &engine::Prefs::Current());
}

TEST(PrefsAcrossPlayerRuns, CorruptFileStartsEmptyWithoutACrash) {
    engine::testing::ScopedTempDir temp;
    std::filesystem::create_directories(temp.File("data"));
    {
        FILE* f = std::fopen(temp.File("data/prefs.json").c_str(), "w");
        ASSERT_NE(f, nullptr);
        // The object breaks off after a comma, so it is not valid JSON although a complete member
        // stands before it.
        std::fputs("{\"SELECTED_CLASS\": 3,", f);
        std::fclose(f);
    }
    std::vector<engine::LogEntry> seen;
    auto id = engine::Log::AddSink([&](const engine::LogEntry& e) { seen.push_back(e); });
    PlayerSettings s;
    s.dataPath = temp.File("data");
    Player p(std::move(s));
    ASSERT_TRUE(p.Boot());
    engine::Log::RemoveSink(id);
    // The fallback comes back rather than the 3 in the damaged text: nothing is salvaged from a
    // file that does not parse.
    EXPECT_EQ(engine::Prefs::Current().GetInt("SELECTED_CLASS", -10), -10);
    bool warned = false;
    // The sink receives entries of other levels too, so the whole list is searched for a warning.
    for (const auto& e : seen) warned |= e.level == engine::LogLevel::Warning;
    EXPECT_TRUE(warned);
    // The damaged file is kept under a new name, not deleted.
    EXPECT_TRUE(std::filesystem::exists(temp.File("data/prefs.json.corrupt")));
}

}  // namespace
