#include "src/ui/window_manager.h"

#include <gtest/gtest.h>

#include "src/accounts/start_window.h"
#include "src/data/persistence.h"
#include "src/ui/window.h"
#include "tests/src/core/app_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;

TEST(WindowManager, OneWindowAtATime) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    auto& db = app.db();
    auto* wm = ZeltorLib::WindowManager;
    const std::vector<engine::GameObject*> windows{db.Start.Get(), db.Login.Get(), db.ForgotPassword.Get(),
                                                   db.Login.Get(), db.Start.Get()};
    for (auto* next : windows) {
        SCOPED_TRACE(next->name);
        wm->ChangeTo(next);
        int active = 0;
        for (auto* w : {db.Start.Get(), db.Login.Get(), db.ForgotPassword.Get(), db.GameSelectionWindow.Get()}) {
            active += w->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(active, 1);
        EXPECT_TRUE(next->activeSelf());
        EXPECT_EQ(wm->currentWindow.Get(), next);
        // The hook gave the window the hub's database.
        EXPECT_EQ(next->GetComponent<ZeltorKorvo::Panels::Window>()->uiDatabase.get(), ZeltorLib::UIDatabase());
    }
}

TEST(WindowManager, InitializeNeverDoublesRuntimeListenersAndKeepsSceneBindings) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    auto* start = app.db().Start->GetComponent<ZeltorKorvo::Panels::StartWindow>();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Changing to the current window hides it and shows and initialises it again.
        ZeltorLib::WindowManager->ChangeTo(app.db().Start.Get());
        EXPECT_EQ(start->loginButton->onClick.RuntimeListenerCount(), 1);
        EXPECT_EQ(start->guestLoginButton->onClick.RuntimeListenerCount(), 1);
        EXPECT_EQ(start->signUpButton->onClick.RuntimeListenerCount(), 1);
        EXPECT_EQ(start->loginButtonClick.GetPersistentEventCount(), 1);
        EXPECT_EQ(start->languageDropdown->onValueChanged.GetPersistentEventCount(), 1);
    }
    // A click through the button reaches the scene-bound handler once: the login window opens.
    start->loginButton->onClick.Invoke();
    EXPECT_TRUE(app.db().Login->activeSelf());
    EXPECT_FALSE(app.db().Start->activeSelf());
    EXPECT_TRUE(app.h.LogContains(engine::LogLevel::Info, "Login button click"));
}

TEST(WindowManager, MissingWindowAndWindowWithoutScript) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    app.h.ExpectLog(engine::LogLevel::Error, "new window can't be null");
    app.h.ExpectLog(engine::LogLevel::Error, "The window Plain doesn't have a Window script");
    ZeltorLib::WindowManager->ChangeTo(nullptr);
    EXPECT_FALSE(app.db().Start->activeSelf());
    auto* plain = engine::GameObject::Create("Plain");
    plain->SetActive(false);
    ZeltorLib::WindowManager->ChangeTo(plain);
    EXPECT_TRUE(plain->activeSelf());
}

TEST(WindowManager, StoredIconColourIsAppliedAndTheClearColourLeavesTheScene) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    auto* wm = ZeltorLib::WindowManager;
    ASSERT_TRUE(wm->tiledIconImage);
    const engine::Color sceneColour = wm->tiledIconImage->color();
    wm->LoadBackgroundColor();
    EXPECT_EQ(wm->tiledIconImage->color(), sceneColour);
    ZeltorLib::Persistence->background.iconColor = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    wm->LoadBackgroundColor();
    EXPECT_EQ(wm->tiledIconImage->color(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
}

}  // namespace
