/*
 * Checks scene loading: a scene is a name with a builder function, and a load asked for during a
 * frame takes effect at its end, destroying the old scene's objects before building the new one.
 * The fixture registers three scenes whose Marker components write their Awake and OnDestroy into
 * a log, so tests can compare the exact order of events. LoadSceneNow sets the starting scene
 * directly, while LoadScene and LoadSceneAsync need StepFrame to go through. Objects kept across
 * scenes move to a persistent scene and survive. A separate test covers objects made and destroyed
 * during teardown.
 */
#include "engine/core/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/routine/wait.h"
#include "engine/testing/harness.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using engine::testing::Harness;

// Points to the running fixture's log and is null outside it. Markers still alive after TearDown
// are destroyed with the Harness, so Note has to check for null.
std::vector<std::string>* g_log = nullptr;

struct Marker : Component {
    void Awake() override { Note(".Awake"); }
    void OnDestroy() override { Note(".OnDestroy"); }
    void Note(const char* what) {
        if (g_log) g_log->push_back(name() + what);
    }
};

class SceneLoading : public ::testing::Test {
protected:
    // Build indices follow the order of registration: Boot is 0, Start is 1 and Game is 2. Tests
    // below rely on these numbers, so a new scene belongs at the end.
    void SetUp() override {
        g_log = &log;
        SceneManager::RegisterScene("Boot", [](engine::Scene&) {
            GameObject* hub = GameObject::Create("Hub");
            hub->AddComponent<Marker>();
            engine::Object::KeepAcrossScenes(hub);
            GameObject::Create("BootOnly")->AddComponent<Marker>();
        });
        SceneManager::RegisterScene("Start", [](engine::Scene&) { GameObject::Create("Menu")->AddComponent<Marker>(); });
        SceneManager::RegisterScene("Game", [](engine::Scene&) { GameObject::Create("Board")->AddComponent<Marker>(); });
    }
    void TearDown() override { g_log = nullptr; }
    // Empties the log as it returns it, so the next check sees just the events since this one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    // Declared before the Harness, and so destroyed after it.
    std::vector<std::string> log;
    Harness h;  // constructed before SetUp
};

TEST_F(SceneLoading, SingleLoadTakesEffectAtTheEndOfTheFrame) {
    ASSERT_TRUE(h.player().LoadSceneNow("Boot"));
    EXPECT_EQ(SceneManager::activeSceneName(), "Boot");
    EXPECT_EQ(Take(), (std::vector<std::string>{"Hub.Awake", "BootOnly.Awake"}));

    std::string seenAfterCall;
    struct Loader : Component {
        std::string* seenAfterCall = nullptr;
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            SceneManager::LoadScene("Start");
            *seenAfterCall = SceneManager::activeSceneName();
        }
    };
    auto* loader = GameObject::Find("BootOnly")->AddComponent<Loader>();
    loader->seenAfterCall = &seenAfterCall;
    // The load destroys the loader, so the raw pointer must not be used after the frame. The Ref
    // turns false instead, which is checked below.
    Ref<Loader> loaderRef = loader;
    h.StepFrame();
    EXPECT_EQ(seenAfterCall, "Boot") << "still the old scene inside the frame";
    EXPECT_EQ(SceneManager::activeSceneName(), "Start");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    // The old scene's object leaves before the new one wakes. Hub is missing from the list because
    // it was kept and not destroyed.
    EXPECT_EQ(Take(), (std::vector<std::string>{"BootOnly.OnDestroy", "Menu.Awake"}));
    EXPECT_FALSE(loaderRef);
    ASSERT_NE(GameObject::Find("Hub"), nullptr) << "kept across the load";
    EXPECT_EQ(GameObject::Find("Hub")->scene(), SceneManager::GetPersistentScene());
    EXPECT_EQ(GameObject::Find("BootOnly"), nullptr);
}

TEST_F(SceneLoading, LoadByBuildIndexAndReloadTheActiveScene) {
    ASSERT_TRUE(h.player().LoadSceneNow("Game"));
    Take();
    // Loading the active scene again is a full load: the old Board is destroyed and a new one is
    // built.
    SceneManager::LoadScene(SceneManager::GetActiveScene()->buildIndex());
    h.StepFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Board.OnDestroy", "Board.Awake"}));
    SceneManager::LoadScene(0);
    h.StepFrame();
    EXPECT_EQ(SceneManager::activeSceneName(), "Boot");
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(2), "Game");
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
}

TEST_F(SceneLoading, UnknownNameOrIndexLogsAndChangesNothing) {
    ASSERT_TRUE(h.player().LoadSceneNow("Start"));
    h.ExpectLog(engine::LogLevel::Error, "scene \"Nope\" is not registered");
    h.ExpectLog(engine::LogLevel::Error, "no scene has build index 7");
    SceneManager::LoadScene("Nope");
    SceneManager::LoadScene(7);
    // A failed request still returns an operation, already done and marked failed, so code that
    // waits on IsDone does not hang.
    auto op = SceneManager::LoadSceneAsync("Nope");
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->failed());
    h.StepFrame();
    EXPECT_EQ(SceneManager::activeSceneName(), "Start");
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
}

TEST_F(SceneLoading, NamesAreCaseSensitive) {
    h.ExpectLog(engine::LogLevel::Error, "scene \"start\" is not registered");
    SceneManager::LoadScene("start");
    h.StepFrame();
    // The fixture registers scenes without loading one, so the active name is still empty after
    // the failed load.
    EXPECT_EQ(SceneManager::activeSceneName(), "");
}

TEST_F(SceneLoading, AsyncLoadIsDoneOverLaterFrames) {
    ASSERT_TRUE(h.player().LoadSceneNow("Start"));
    std::vector<std::string> steps;
    struct Waiter : Component {
        std::vector<std::string>* steps = nullptr;
        void Start() override { StartRoutine(Run(steps)); }
        engine::Routine Run(std::vector<std::string>* s) {
            auto op = SceneManager::LoadSceneAsync("Game");
            s->push_back(op->IsDone() ? "done at once" : "pending");
            while (!op->IsDone()) {
                // Cuts "0.900000" down to "0.9".
                s->push_back("progress " + std::to_string(op->Progress()).substr(0, 3));
                co_await engine::Wait::Frame();
            }
            s->push_back("done in " + SceneManager::activeSceneName());
        }
    };
    // Runs on the persistent scene, so the load does not stop it.
    GameObject* runner = GameObject::Create("Runner");
    engine::Object::KeepAcrossScenes(runner);
    // Set before the first frame, because Start passes the pointer on to the routine.
    runner->AddComponent<Waiter>()->steps = &steps;
    // Frame one logs "pending" and 0.0. Frame two logs 0.9 and switches to Game at its end, so the
    // routine sees the finished load in frame three.
    h.StepFrame();
    EXPECT_EQ(SceneManager::activeSceneName(), "Start");
    h.StepFrame();
    EXPECT_EQ(SceneManager::activeSceneName(), "Game");
    h.StepFrame();
    EXPECT_EQ(steps, (std::vector<std::string>{"pending", "progress 0.0", "progress 0.9", "done in Game"}));
}

TEST_F(SceneLoading, LaterRequestInTheSameFrameWins) {
    // The second request replaces this one, so no Menu is left after the frame.
    SceneManager::LoadScene("Start");
    SceneManager::LoadScene("Game");
    h.StepFrame();
    EXPECT_EQ(SceneManager::activeSceneName(), "Game");
    EXPECT_EQ(GameObject::Find("Menu"), nullptr);
}

TEST_F(SceneLoading, DuplicateSingletonDestroysItselfInAwake) {
    // A hub kept across scenes; reloading its scene makes a second one that removes itself.
    struct Hub : Component {
        // A class local to a function cannot have static data members, so the instance lives in a
        // static inside this method.
        static Ref<Hub>& Instance() {
            static Ref<Hub> instance;
            return instance;
        }
        void Awake() override {
            // A Ref to a destroyed object is false, so a new hub may take over from a dead one; a
            // living other hub makes this one a duplicate.
            if (Instance() && Instance().Get() != this) {
                // Returning here keeps the duplicate from replacing the instance or being kept
                // across scenes.
                Destroy(gameObject());
                return;
            }
            Instance() = this;
            KeepAcrossScenes(this);
        }
    };
    SceneManager::RegisterScene("HubScene", [](engine::Scene&) { GameObject::Create("Hub")->AddComponent<Hub>(); });
    ASSERT_TRUE(h.player().LoadSceneNow("HubScene"));
    Hub* first = Hub::Instance().Get();
    SceneManager::LoadScene("HubScene");
    h.StepFrame();
    EXPECT_EQ(Hub::Instance().Get(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Hub>().size(), 1u);
    // The static Ref outlives this test and its Harness, so it is cleared by hand.
    Hub::Instance() = nullptr;
}

}  // namespace

namespace {

TEST(SceneTeardown, OnDestroyMayCreateAndDestroyObjects) {
    engine::testing::Harness h;
    struct Messy : engine::Component {
        engine::Ref<engine::GameObject> other;
        // Changes the set of objects while the scene is being torn down: it adds one and destroys
        // another, which may already be gone, hence the test of the Ref.
        void OnDestroy() override {
            engine::GameObject::Create("made while leaving");
            if (other) Destroy(other.Get());
        }
    };
    engine::SceneManager::RegisterScene("A", [](engine::Scene&) {
        auto* m = engine::GameObject::Create("m")->AddComponent<Messy>();
        m->other = engine::GameObject::Create("other");
        engine::GameObject* keep = engine::GameObject::Create("kept");
        engine::Object::KeepAcrossScenes(keep);
        // Both Messy components share one target. By the time the kept one is destroyed at
        // shutdown, the target has long left with scene A, so its Ref is false.
        keep->AddComponent<Messy>()->other = m->other;
    });
    engine::SceneManager::RegisterScene("B", [](engine::Scene&) { engine::GameObject::Create("b"); });
    ASSERT_TRUE(h.player().LoadSceneNow("A"));
    engine::SceneManager::LoadScene("B");
    h.StepFrame();
    // An object created during the unload must not leak into scene B.
    EXPECT_EQ(engine::GameObject::Find("made while leaving"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("other"), nullptr);
    EXPECT_NE(engine::GameObject::Find("kept"), nullptr);
    EXPECT_NE(engine::GameObject::Find("b"), nullptr);
    h.Shutdown();  // the kept one leaves now; its OnDestroy runs without a crash
}

}  // namespace
