#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/key_code.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/data/persistence.h"
#include "src/games/burstly/cache.h"
#include "src/games/burstly/error_window.h"
#include "src/games/burstly/forgot_info.h"
#include "src/games/burstly/game_events.h"
#include "src/games/burstly/ilist_extensions.h"
#include "src/games/burstly/popup_handler.h"
#include "src/games/shell/game_services.h"
#include "src/games/burstly/scene_controller.h"
#include "src/games/burstly/score_entry.h"
#include "src/games/burstly/tab_handler.h"
#include "src/games/burstly/take_screenshot.h"
#include "src/games/burstly/ui_element.h"
#include "src/games/burstly/ui_scaling.h"

namespace {

using namespace ZeltorKorvo::Burstly;

engine::ui::Text* MakeText(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create<engine::ui::RectTransform>(name, parent);
    return go->AddComponent<engine::ui::Text>();
}

// --- Shuffle and ToString ---

TEST(BurstlyListExtensions, ShuffleKeepsTheItemsAndDrawsOncePerPositionButTheLast) {
    for (int n : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE(n);
        engine::testing::Harness h;
        std::vector<int> list;
        for (int i = 0; i < n; ++i) list.push_back(i * 10);
        engine::Random::InitState(99);
        IListExtensions::Shuffle(list);
        const float after = engine::Random::value();
        // The same generator, moved on by one draw per position from the first to the one
        // before last, gives the same next value.
        engine::Random::InitState(99);
        for (int i = 0; i + 1 < n; ++i) (void)engine::Random::Range(i, n);
        EXPECT_EQ(engine::Random::value(), after);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected;
        for (int i = 0; i < n; ++i) expected.push_back(i * 10);
        EXPECT_EQ(sorted, expected);
    }
}

TEST(BurstlyListExtensions, ShuffleMakesEveryOrderOfThreeAboutEquallyOften) {
    engine::testing::Harness h;
    engine::Random::InitState(2024);
    std::map<std::vector<int>, int> seen;
    constexpr int kRounds = 60000;
    for (int r = 0; r < kRounds; ++r) {
        std::vector<int> list{0, 1, 2};
        IListExtensions::Shuffle(list);
        ++seen[list];
    }
    ASSERT_EQ(seen.size(), 6u);
    // A swap with any position would give some orders 4/27 and others 5/27 of the rounds.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRounds / 6, kRounds / 6 * 0.04) << order[0] << order[1] << order[2];
}

TEST(BurstlyListExtensions, ToStringEndsEveryItemWithALineBreak) {
    EXPECT_EQ(IListExtensions::ToString(std::vector<std::string>{}), "");
    EXPECT_EQ(IListExtensions::ToString(std::vector<std::string>{"red"}), "red\n");
    EXPECT_EQ(IListExtensions::ToString(std::vector<std::string>{"red", "", "blue"}), "red\n\nblue\n");
    EXPECT_EQ(IListExtensions::ToString(std::vector<int>{3, -4}), "3\n-4\n");
}

// --- UIScaling and UIElement ---

TEST(BurstlyUIScaling, PulsesOrBobsBetweenItsLimitsOnceTheDelayIsOver) {
    struct Case {
        const char* name;
        bool scale, move;
        float delay, speed;
        float min, max;   // of what moves
        bool moves;       // whether anything changes within 3 s
    };
    const std::vector<Case> cases = {
        {"pulse", true, false, 0.5f, 1.0f, 0.8f, 1.2f, true},
        {"bob", false, true, 0.0f, 20.0f, -10.0f, 10.0f, true},
        {"still while the delay cannot run out", true, false, 0.0f, 0.0f, 0.8f, 1.2f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        UIScaling* scaling = nullptr;
        h.LoadScene("Scaling", [&](engine::Scene&) {
            auto* go = engine::GameObject::Create<engine::ui::RectTransform>("Label");
            scaling = go->AddComponent<UIScaling>();
            scaling->scale = c.scale;
            scaling->move = c.move;
            scaling->delay = c.delay;
            scaling->speed = c.speed;
            scaling->vectMin = engine::Vector3(c.min, c.min, 0.0f);
            scaling->vectMax = engine::Vector3(c.max, c.max, 0.0f);
        });
        engine::Transform* t = scaling->transform();
        const auto value = [&] { return c.scale ? t->localScale().x : t->localPosition().y; };
        const float start = value();
        float low = start, high = start;
        for (int f = 0; f < 180; ++f) {
            h.StepFrame();
            low = std::min(low, value());
            high = std::max(high, value());
        }
        if (!c.moves) {
            EXPECT_EQ(low, start);
            EXPECT_EQ(high, start);
            continue;
        }
        // It turns at each limit, overshooting by at most one frame's step.
        const float step = c.speed / 60.0f + 1e-4f;
        EXPECT_LE(high, c.max + step);
        EXPECT_GE(low, std::min(start, c.min) - step);
        EXPECT_GE(high, c.max);
        EXPECT_LE(low, c.scale ? start : c.min);
    }
}

TEST(BurstlyUIElement, ShowPutsThePanelAtTheOriginAndSlidesItInWhenAnimated) {
    struct Case {
        bool local, animate;
    };
    for (Case c : {Case{true, false}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(std::string(c.local ? "local" : "world") + (c.animate ? ", animated" : ""));
        engine::testing::Harness h;
        UIElement* element = nullptr;
        h.LoadScene("Panels", [&](engine::Scene&) {
            auto* parent = engine::GameObject::Create("Parent");
            parent->transform()->SetPosition(engine::Vector3(40.0f, 30.0f, 0.0f));
            auto* go = engine::GameObject::Create("Panel", parent->transform());
            go->transform()->SetLocalPosition(engine::Vector3(5.0f, 6.0f, 0.0f));
            element = go->AddComponent<UIElement>();
            element->animate = c.animate;
            go->SetActive(false);
        });
        element->Show(c.local);
        EXPECT_TRUE(element->gameObject()->activeSelf());
        engine::Transform* t = element->transform();
        if (c.animate) {
            EXPECT_EQ(t->position(), engine::Vector3(0.0f, 100.0f, 0.0f)) << "starts from above";
            h.StepSeconds(0.25f);
            EXPECT_GT(t->position().y, 0.5f);
            EXPECT_LT(t->position().y, 99.5f);
            h.StepSeconds(0.4f);
        }
        if (c.local) {
            EXPECT_EQ(t->localPosition(), engine::Vector3::Zero());
        } else {
            EXPECT_NEAR(t->position().x, 0.0f, 1e-3f);
            EXPECT_NEAR(t->position().y, 0.0f, 1e-3f);
        }
        element->Hide();
        EXPECT_FALSE(element->gameObject()->activeSelf());
    }
}

// --- PopupHandler, LoadingPanel, ErrorWindow ---

struct Popups {
    PopupHandler* handler = nullptr;
    int panelsMade = 0;
    std::vector<ErrorWindow*> windows;
};

Popups BuildPopups(engine::testing::Harness& h) {
    Popups p;
    h.LoadScene("Popups", [&](engine::Scene&) {
        auto* go = engine::GameObject::Create("PopupHandler");
        p.handler = go->AddComponent<PopupHandler>();
        p.handler->loadingPanelPrefab = [&p](engine::Transform* parent) {
            ++p.panelsMade;
            auto* panel = engine::GameObject::Create("LoadingPanel", parent)->AddComponent<LoadingPanel>();
            panel->message = MakeText("Message", panel->transform());
            return panel;
        };
        p.handler->errorWindowPrefab = [&p](engine::Transform* parent) {
            auto* windowObject = engine::GameObject::Create("ErrorWindow", parent);
            auto* window = windowObject->AddComponent<ErrorWindow>();
            window->errorText = MakeText("ErrorText", windowObject->transform());
            window->element = windowObject->AddComponent<UIElement>();
            p.windows.push_back(window);
            return window;
        };
    });
    return p;
}

TEST(BurstlyPopupHandler, NestedWaitsNeedAsManyStops) {
    engine::testing::Harness h;
    Popups p = BuildPopups(h);
    ASSERT_EQ(PopupHandler::Instance(), p.handler);
    p.handler->StartLoading("Loading games");
    p.handler->StartLoading("Loading sparks");
    EXPECT_EQ(p.panelsMade, 1) << "one panel for both";
    ASSERT_NE(p.handler->loadingPanel(), nullptr);
    EXPECT_EQ(p.handler->loadingPanel()->message->text(), "Loading sparks");
    p.handler->StopLoading();
    EXPECT_EQ(p.handler->loadingCounter(), 1);
    EXPECT_NE(p.handler->loadingPanel(), nullptr);
    p.handler->StopLoading();
    EXPECT_EQ(p.handler->loadingCounter(), 0);
    EXPECT_EQ(p.handler->loadingPanel(), nullptr);
    h.StepFrame();
    EXPECT_EQ(engine::GameObject::Find("PopupHandler/LoadingPanel"), nullptr);
    p.handler->StopLoading();
    EXPECT_EQ(p.handler->loadingCounter(), 0) << "never below zero";
    p.handler->StartLoading("Again");
    EXPECT_EQ(p.panelsMade, 2);
    EXPECT_EQ(p.handler->loadingCounter(), 1);
}

TEST(BurstlyPopupHandler, EveryKindOfErrorOpensAFatalWindowWithItsMessage) {
    for (ErrorType type : {ErrorType::Authentication, ErrorType::GameList, ErrorType::Resource, ErrorType::ResourceList}) {
        SCOPED_TRACE(ToString(type));
        engine::testing::Harness h;
        Popups p = BuildPopups(h);
        p.handler->DisplayError(type, "No games for you");
        ASSERT_EQ(p.windows.size(), 1u);
        EXPECT_EQ(p.handler->errorMessage(), "No games for you");
        EXPECT_EQ(p.windows[0]->errorText->text(), "No games for you");
        EXPECT_TRUE(p.windows[0]->isFatal());
        EXPECT_EQ(p.windows[0]->transform()->parent(), p.handler->transform());
        p.windows[0]->Button_OnClick();
        EXPECT_FALSE(p.windows[0]->gameObject()->activeSelf()) << "its button hides it";
    }
}

// Closing a fatal error leaves for the scene before the active one in the build order; from
// the first scene, for the menu scene the game was started from.
TEST(BurstlyErrorWindow, ClosingAFatalErrorLeavesTheScene) {
    struct Case {
        const char* name;
        bool inFirstScene;
        bool fatal;
    };
    for (const Case& c : {Case{"fatal in a later scene", false, true}, Case{"fatal in the first scene", true, true},
                          Case{"not fatal", false, false}}) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        for (const char* name : {"Start", "First", "Second", "Menu"}) engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
        ZeltorKorvo::Persistence().SetStartScene("Menu");
        int index = 0;
        for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i) {
            if (engine::SceneManager::GetSceneNameByBuildIndex(i) == "Second") index = i;
        }
        if (c.inFirstScene) index = 0;
        ASSERT_TRUE(h.player().LoadSceneNow(engine::SceneManager::GetSceneNameByBuildIndex(index)));
        const std::string before = engine::SceneManager::activeSceneName();
        auto* window = engine::GameObject::Create("ErrorWindow")->AddComponent<ErrorWindow>();
        // Made by hand: handed the run's store, as the one who makes it in a scene would.
        window->store = ZeltorKorvo::Games::GameServices::FromHub().store;
        window->Init("Bad", c.fatal);
        engine::Ref<ErrorWindow> ref(window);
        window->CloseError();
        h.StepFrame();
        h.StepFrame();
        EXPECT_FALSE(ref) << "the window is gone";
        std::string expected = before;
        if (c.fatal) expected = c.inFirstScene ? "Menu" : engine::SceneManager::GetSceneNameByBuildIndex(index - 1);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), expected);
    }
}

// --- ForgotInfo ---

TEST(BurstlyForgotInfo, TheFormsTextsFollowItsKindAndItsButtonsOnlyCloseIt) {
    struct Case {
        bool username;
        std::array<const char*, 4> texts;  // title, first label, second label, button
    };
    for (const Case& c : {Case{true, {"Forgot Username", "Email", "Password", "Send Username"}},
                          Case{false, {"Forgot Password", "Username", "Email", "Generate Password"}}}) {
        SCOPED_TRACE(c.username ? "user name" : "password");
        engine::testing::Harness h;
        ForgotInfo* form = nullptr;
        h.LoadScene("Forgot", [&](engine::Scene&) {
            auto* go = engine::GameObject::Create<engine::ui::RectTransform>("Forgot");
            form = go->AddComponent<ForgotInfo>();
            form->isForgotUsername = c.username;
            form->element = go->AddComponent<UIElement>();
            form->title = MakeText("Title", go->transform());
            form->firstLabel = MakeText("First", go->transform());
            form->secondLabel = MakeText("Second", go->transform());
            form->buttonLabel = MakeText("Button", go->transform());
        });
        h.StepFrame();
        EXPECT_EQ(form->title->text(), c.texts[0]);
        EXPECT_EQ(form->firstLabel->text(), c.texts[1]);
        EXPECT_EQ(form->secondLabel->text(), c.texts[2]);
        EXPECT_EQ(form->buttonLabel->text(), c.texts[3]);
        form->Button_OnClick();
        EXPECT_FALSE(form->gameObject()->activeSelf());
        form->element->Show(true);
        form->Cancel_OnClick();
        EXPECT_FALSE(form->gameObject()->activeSelf());
        engine::Ref<ForgotInfo> ref(form);
        form->Close();
        h.StepFrame();
        EXPECT_FALSE(ref);
    }
}

// --- TabHandler ---

TEST(BurstlyTabHandler, TabMovesDownTheFormAndWrapsToTheTop) {
    engine::testing::Harness h;
    auto ui = std::make_unique<engine::testing::UiDriver>(h);
    std::vector<engine::ui::InputField*> fields;
    h.LoadScene("Form", [&](engine::Scene&) {
        auto* canvasObject = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
        canvasObject->AddComponent<engine::ui::Canvas>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        for (int i = 0; i < 3; ++i) {
            auto* go = engine::GameObject::Create<engine::ui::RectTransform>("Field" + std::to_string(i), canvasObject->transform());
            auto* rt = engine::ui::RectTransform::Cast(go->transform());
            rt->SetSizeDelta(engine::Vector2(300.0f, 60.0f));
            rt->SetAnchoredPosition(engine::Vector2(0.0f, 100.0f - 100.0f * static_cast<float>(i)));
            go->AddComponent<engine::ui::Image>();
            auto* field = go->AddComponent<engine::ui::InputField>();
            field->textComponent = MakeText("Text", go->transform());
            auto* placeholder = MakeText("Placeholder", go->transform());
            placeholder->SetText("Type here");
            field->placeholder = placeholder;
            fields.push_back(field);
        }
        canvasObject->AddComponent<TabHandler>();
    });
    h.StepFrame();
    auto* system = engine::ui::EventSystem::current();
    ASSERT_NE(system, nullptr);
    const auto selected = [&] { return system->currentSelectedGameObject(); };
    // Nothing selected: Tab does nothing.
    ui->PressKey(engine::input::KeyCode::Tab);
    EXPECT_EQ(selected(), nullptr);
    system->SetSelectedGameObject(fields[0]->gameObject());
    ui->PressKey(engine::input::KeyCode::Tab);
    EXPECT_EQ(selected(), fields[1]->gameObject());
    EXPECT_FALSE(fields[1]->placeholder->enabled()) << "the placeholder hides";
    ui->PressKey(engine::input::KeyCode::Tab);
    EXPECT_EQ(selected(), fields[2]->gameObject());
    ui->PressKey(engine::input::KeyCode::Tab);
    EXPECT_EQ(selected(), fields[0]->gameObject()) << "from the last field back to the first";
    h.Shutdown();
    ui.reset();
}

// --- TakeScreenshot ---

TEST(BurstlyTakeScreenshot, HoldingVSavesNumberedShotsUnderTheDataFolder) {
    engine::testing::Harness h;
    engine::testing::FakePlatform platform;
    auto ui = std::make_unique<engine::testing::UiDriver>(h);
    engine::Prefs::Current().SetInt(TakeScreenshot::kCounterKey, 4);
    h.LoadScene("Shots", [](engine::Scene&) { engine::GameObject::Create("Shots")->AddComponent<TakeScreenshot>(); });
    h.StepFrames(2);
    EXPECT_TRUE(platform.screenCapture->captured().empty()) << "nothing without the key";
    ui->input().KeyDown(engine::input::KeyCode::V);
    h.StepFrames(3);
    ui->input().KeyUp(engine::input::KeyCode::V);
    h.StepFrames(2);
    const auto& shots = platform.screenCapture->captured();
    ASSERT_EQ(shots.size(), 3u) << "one a frame while held";
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i], h.dataPath() + "/Screenshots/screenshot" + std::to_string(5 + i) + ".png");
    }
    EXPECT_TRUE(platform.screenCapture->refused().empty());
    EXPECT_EQ(engine::Prefs::Current().GetInt(TakeScreenshot::kCounterKey), 7);
    h.Shutdown();
    ui.reset();
}

// --- SceneController ---

TEST(BurstlySceneController, ShortcutsLoadTheirScenes) {
    engine::testing::Harness h;
    engine::SceneManager::RegisterScene(SceneController::kGameListScene, [](engine::Scene&) {});
    SceneController* shortcuts = nullptr;
    h.LoadScene("Menu", [&](engine::Scene&) {
        shortcuts = engine::GameObject::Create("Shortcuts")->AddComponent<SceneController>();
    });
    const int menu = engine::SceneManager::GetActiveScene()->buildIndex();
    const int list = [] {
        for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i) {
            if (engine::SceneManager::GetSceneNameByBuildIndex(i) == SceneController::kGameListScene) return i;
        }
        return -1;
    }();
    ASSERT_GE(list, 0);
    engine::Time::SetTimeScale(0.0f);
    shortcuts->LoadScene(list);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    h.StepFrame();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::kGameListScene);

    SceneController::HardReset();
    h.StepFrame();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::kGameListScene);
    SceneController local;
    local.LogOutLoadScene(menu);
    h.StepFrame();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Menu");
    local.GetBackToGameList();
    h.StepFrame();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::kGameListScene);
}

// --- Cache, ScoreEntry ---

TEST(BurstlyCache, TheFirstEntryForAnAddressStays) {
    engine::testing::Harness h;
    auto first = engine::media::Texture2D::Create(2, 2);
    auto second = engine::media::Texture2D::Create(4, 4);
    Cache::Instance().SetTexture("http://pics/cat.png", first);
    Cache::Instance().SetTexture("http://pics/cat.png", second);
    EXPECT_EQ(Cache::Instance().GetTexture("http://pics/cat.png"), first);
    EXPECT_EQ(Cache::Instance().GetTexture("http://pics/dog.png"), nullptr);
    auto clip = engine::media::AudioClip::Create("meow", 10, 1, 22050);
    Cache::Instance().SetAudioClip("http://pics/cat.png", clip);
    Cache::Instance().SetAudioClip("http://pics/cat.png", engine::media::AudioClip::Create("purr", 10, 1, 22050));
    EXPECT_EQ(Cache::Instance().GetAudioClip("http://pics/cat.png"), clip) << "sounds are kept apart from pictures";
    EXPECT_EQ(Cache::Instance().GetAudioClip("http://pics/dog.png"), nullptr);
}

TEST(BurstlyCache, ANewRunStartsEmpty) {
    {
        engine::testing::Harness h;
        Cache::Instance().SetTexture("a", engine::media::Texture2D::Create(1, 1));
    }
    engine::testing::Harness h;
    EXPECT_EQ(Cache::Instance().GetTexture("a"), nullptr);
}

TEST(BurstlyScoreEntry, InitWritesTheNameAndTheScore) {
    engine::testing::Harness h;
    ScoreEntry* row = nullptr;
    h.LoadScene("Scores", [&](engine::Scene&) {
        auto* go = engine::GameObject::Create<engine::ui::RectTransform>("Row");
        row = go->AddComponent<ScoreEntry>();
        row->playerName = MakeText("Name", go->transform());
        row->scoreValue = MakeText("Score", go->transform());
    });
    for (int value : {0, 7, -3, 1200}) {
        row->Init("Ana", value);
        EXPECT_EQ(row->playerName->text(), "Ana");
        EXPECT_EQ(row->scoreValue->text(), std::to_string(value));
    }
}

// --- GameEvents ---

TEST(BurstlyGameEvents, RaisesReachTheirHandlersInOrderAndNothingElse) {
    engine::testing::Harness h;
    GameEvents::ClearOnPlayerShutdown();
    GameEvents::KidAdded();  // no handler: nothing happens
    std::vector<std::string> calls;
    GameEvents::OnKidAdded.Add([&] { calls.push_back("first"); });
    GameEvents::OnKidAdded.Add([&] { calls.push_back("second"); });
    GameEvents::OnLOCreated.Add([&] { calls.push_back("created"); });
    GameEvents::OnLOAssigned.Add([&](std::uint32_t v, std::string date, std::string msg) {
        calls.push_back(std::to_string(v) + " " + date + " " + msg);
    });
    GameEvents::OnSoundChanged.Add([&](bool on) { calls.push_back(on ? "sound on" : "sound off"); });
    GameEvents::KidAdded();
    GameEvents::LOAssigned();
    GameEvents::LOAssigned(7u, "6/30/2030", "Read it");
    GameEvents::SoundChanged(false);
    GameEvents::KidDeleted();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "created", "7 6/30/2030 Read it", "sound off"}));
    h.Shutdown();
    EXPECT_EQ(GameEvents::OnKidAdded.Count(), 0) << "emptied with the player";
}

}  // namespace
