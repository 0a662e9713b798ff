/*
 * Exercises the Burstly windows and helpers one component at a time: popups, error window,
 * forgotten-login form, Tab navigation, screenshots and scene shortcuts. Each case runs in its own
 * Harness, builds a small scene in code with the references a prefab would carry, then calls the
 * component or sends keys and looks at the result. Destroyed objects and requested scene changes
 * are checked only after a frame has been stepped, while counters and visibility are checked at
 * once. Tests that use a UiDriver shut the harness down before they drop the driver.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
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
#include "src/games/burstly/error_window.h"
#include "src/games/burstly/forgot_info.h"
#include "src/games/burstly/popup_handler.h"
#include "src/games/burstly/scene_controller.h"
#include "src/games/burstly/tab_handler.h"
#include "src/games/burstly/take_screenshot.h"
#include "src/games/burstly/ui_element.h"
#include "src/games/shell/game_services.h"
#include "tests/src/games/burstly/burstly_test_text.h"

namespace {

using namespace ZeltorKorvo::Burstly;
using burstly_test::MakeText;

// --- PopupHandler, LoadingPanel, ErrorWindow ---

struct Popups {
    // Null until LoadScene has run the callback that builds the scene.
    PopupHandler* handler = nullptr;
    // Tells a reused panel from a new one, which the panel pointer alone would not show.
    int panelsMade = 0;
    std::vector<ErrorWindow*> windows;
};

// Replaces both prefabs with functions that build only what the tests read: a panel with its
// message text, and a window with its error text and UIElement. No prefab wires these references,
// so each must be assigned here by hand.
Popups BuildPopups(engine::testing::Harness& h) {
    Popups p;
    h.LoadScene("Popups", [&](engine::Scene&) {
        auto* go = engine::GameObject::Create("PopupHandler");
        p.handler = go->AddComponent<PopupHandler>();
        // Creating the panel under the given parent is what lets a test find it later by the path
        // PopupHandler/LoadingPanel.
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

// Follows the counter through 1, 2, 1, 0, an extra stop that leaves it at 0, and then 1 again. One
// panel serves the whole nested wait, and a new wait makes a second one.
TEST(BurstlyPopupHandler, NestedWaitsNeedAsManyStops) {
    engine::testing::Harness h;
    Popups p = BuildPopups(h);
    ASSERT_EQ(PopupHandler::Instance(), p.handler);
    p.handler->StartLoading("Loading games");
    p.handler->StartLoading("Loading sparks");
    EXPECT_EQ(p.panelsMade, 1) << "one panel for both";
    ASSERT_NE(p.handler->loadingPanel(), nullptr);
    // The newer message replaces the older one on the shared panel.
    EXPECT_EQ(p.handler->loadingPanel()->message->text(), "Loading sparks");
    p.handler->StopLoading();
    EXPECT_EQ(p.handler->loadingCounter(), 1);
    EXPECT_NE(p.handler->loadingPanel(), nullptr);
    p.handler->StopLoading();
    EXPECT_EQ(p.handler->loadingCounter(), 0);
    EXPECT_EQ(p.handler->loadingPanel(), nullptr);
    // The handler lets go of its panel at once, but the object is looked up only after a frame,
    // when its destruction has taken effect.
    h.StepFrame();
    EXPECT_EQ(engine::GameObject::Find("PopupHandler/LoadingPanel"), nullptr);
    // If this extra stop took the counter to -1, the next start would bring it to 0 instead of 1.
    p.handler->StopLoading();
    EXPECT_EQ(p.handler->loadingCounter(), 0) << "never below zero";
    p.handler->StartLoading("Again");
    EXPECT_EQ(p.panelsMade, 2);
    EXPECT_EQ(p.handler->loadingCounter(), 1);
}

// Each error type gets a fresh harness and handler, so exactly one window is expected every time
// and no message can carry over from the type before.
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
    // The two flags choose the expected scene: not fatal stays put, fatal goes to the build index
    // before, and fatal at index 0 goes to the start scene.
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
        // Gives a fatal error at index 0 somewhere to go, since no index comes before it.
        ZeltorKorvo::Persistence().SetStartScene("Menu");
        int index = 0;
        // Second is searched for by name, so the test does not depend on which indices
        // registration hands out.
        for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i) {
            if (engine::SceneManager::GetSceneNameByBuildIndex(i) == "Second") index = i;
        }
        if (c.inFirstScene) index = 0;
        // The scene has to be active before the window closes, because the way out is worked out
        // from the active scene.
        ASSERT_TRUE(h.player().LoadSceneNow(engine::SceneManager::GetSceneNameByBuildIndex(index)));
        const std::string before = engine::SceneManager::activeSceneName();
        auto* window = engine::GameObject::Create("ErrorWindow")->AddComponent<ErrorWindow>();
        // Made by hand: handed the run's store, as the one who makes it in a scene would.
        window->store = ZeltorKorvo::Games::GameServices::FromHub().store;
        window->Init("Bad", c.fatal);
        // A Ref turns false once its object is destroyed, so it can still be tested after the
        // window is gone, unlike the raw pointer.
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
    // Email is the first label in one kind and the second in the other, so a form that ignored its
    // kind would fail on every text.
    for (const Case& c : {Case{true, {"Forgot Username", "Email", "Password", "Send Username"}},
                          Case{false, {"Forgot Password", "Username", "Email", "Generate Password"}}}) {
        SCOPED_TRACE(c.username ? "user name" : "password");
        engine::testing::Harness h;
        ForgotInfo* form = nullptr;
        h.LoadScene("Forgot", [&](engine::Scene&) {
            auto* go = engine::GameObject::Create<engine::ui::RectTransform>("Forgot");
            form = go->AddComponent<ForgotInfo>();
            // The kind and the text references are filled in after AddComponent but before the
            // first frame, so the form has all of them by the time its labels are compared.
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
        // Shown again because the first button has just hidden it. Without this the next check
        // would pass even if Cancel did nothing.
        form->element->Show(true);
        form->Cancel_OnClick();
        EXPECT_FALSE(form->gameObject()->activeSelf());
        // The two buttons only deactivate the form, so it can be shown again. Close destroys it,
        // which the Ref reveals after a frame.
        engine::Ref<ForgotInfo> ref(form);
        form->Close();
        h.StepFrame();
        EXPECT_FALSE(ref);
    }
}

// --- TabHandler ---

TEST(BurstlyTabHandler, TabMovesDownTheFormAndWrapsToTheTop) {
    engine::testing::Harness h;
    // Held by pointer so that the test can drop the driver itself, after the harness has shut
    // down.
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
            // Puts the centres at y = 100, 0 and -100, so the fields run from top to bottom in
            // index order. At 60 high and 100 apart, they leave gaps of 40.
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
    // Tab moves on from the current selection, so the first field is selected by hand.
    system->SetSelectedGameObject(fields[0]->gameObject());
    ui->PressKey(engine::input::KeyCode::Tab);
    EXPECT_EQ(selected(), fields[1]->gameObject());
    // The field is still empty here, so it is being selected, not typed text, that hides the
    // placeholder.
    EXPECT_FALSE(fields[1]->placeholder->enabled()) << "the placeholder hides";
    ui->PressKey(engine::input::KeyCode::Tab);
    EXPECT_EQ(selected(), fields[2]->gameObject());
    ui->PressKey(engine::input::KeyCode::Tab);
    EXPECT_EQ(selected(), fields[0]->gameObject()) << "from the last field back to the first";
    // Shuts down while the driver still exists. Left to scope exit, the driver would go first,
    // because it was declared after the harness.
    h.Shutdown();
    ui.reset();
}

// --- TakeScreenshot ---

TEST(BurstlyTakeScreenshot, HoldingVSavesNumberedShotsUnderTheDataFolder) {
    engine::testing::Harness h;
    engine::testing::FakePlatform platform;
    auto ui = std::make_unique<engine::testing::UiDriver>(h);
    // The stored counter is the last number used. Starting from 4, three shots are named 5, 6 and
    // 7, and 7 is what remains stored.
    engine::Prefs::Current().SetInt(TakeScreenshot::kCounterKey, 4);
    h.LoadScene("Shots", [](engine::Scene&) { engine::GameObject::Create("Shots")->AddComponent<TakeScreenshot>(); });
    h.StepFrames(2);
    EXPECT_TRUE(platform.screenCapture->captured().empty()) << "nothing without the key";
    ui->input().KeyDown(engine::input::KeyCode::V);
    // Three frames with the key down must give three shots, which shows that holding counts and
    // not just the first press.
    h.StepFrames(3);
    ui->input().KeyUp(engine::input::KeyCode::V);
    // Two more frames after the release would add shots if the key still counted as held.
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
    // Gives -1 when the scene is not registered, and the assertion below then stops the test
    // before that index is used.
    const int list = [] {
        for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i) {
            if (engine::SceneManager::GetSceneNameByBuildIndex(i) == SceneController::kGameListScene) return i;
        }
        return -1;
    }();
    ASSERT_GE(list, 0);
    // Stands for a paused game. LoadScene must set the scale back to 1 within the call itself, as
    // it is checked before any frame, or the next scene would start frozen.
    engine::Time::SetTimeScale(0.0f);
    shortcuts->LoadScene(list);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    h.StepFrame();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::kGameListScene);

    SceneController::HardReset();
    h.StepFrame();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::kGameListScene);
    // This controller sits on the stack and belongs to no game object, so both calls below must
    // work without using one.
    SceneController local;
    local.LogOutLoadScene(menu);
    h.StepFrame();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Menu");
    local.GetBackToGameList();
    h.StepFrame();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::kGameListScene);
}

}  // namespace
