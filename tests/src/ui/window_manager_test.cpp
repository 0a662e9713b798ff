/*
 * Checks how the window manager swaps windows, sets them up on each showing, and loads, changes
 * and saves the background colours. The tests boot the whole app to its start window and work on
 * the shared manager, database and store. Window tests call ChangeTo and look at which objects are
 * active and how many listeners they hold. Background tests put colours into the store or a sample
 * and compare the gradient and icon image afterwards.
 */
#include "src/ui/window_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/ui/gradient.h"

#include "src/accounts/start_window.h"
#include "src/data/persistence.h"
#include "src/ui/window.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/core/app_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;

TEST(WindowManager, OneWindowAtATime) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    auto& db = app.db();
    auto* wm = ZeltorLibUI::WindowManager;
    // Login and Start come up twice, so going back to a window seen before is covered as well.
    const std::vector<engine::GameObject*> windows{db.Start.Get(), db.Login.Get(), db.ForgotPassword.Get(),
                                                   db.Login.Get(), db.Start.Get()};
    for (auto* next : windows) {
        SCOPED_TRACE(next->name);
        wm->ChangeTo(next);
        int active = 0;
        // Counts the active windows among four, one of which is never opened here. A sum of 1
        // together with the next check means that the others were hidden.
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
        ZeltorLibUI::WindowManager->ChangeTo(app.db().Start.Get());
        // If a showing added its listener without taking the old one away, this count would grow
        // with every round.
        EXPECT_EQ(start->loginButton->onClick.RuntimeListenerCount(), 1);
        EXPECT_EQ(start->guestLoginButton->onClick.RuntimeListenerCount(), 1);
        EXPECT_EQ(start->signUpButton->onClick.RuntimeListenerCount(), 1);
        // Scene bindings have to outlive the clearing of runtime listeners; without them a click
        // on the button would no longer open the login window.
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
    // Both errors are registered before the calls that log them.
    app.h.ExpectLog(engine::LogLevel::Error, "new window can't be null");
    app.h.ExpectLog(engine::LogLevel::Error, "The window Plain doesn't have a Window script");
    ZeltorLibUI::WindowManager->ChangeTo(nullptr);
    // The current window is hidden even though there is nothing to put in its place.
    EXPECT_FALSE(app.db().Start->activeSelf());
    auto* plain = engine::GameObject::Create("Plain");
    plain->SetActive(false);
    ZeltorLibUI::WindowManager->ChangeTo(plain);
    // A missing script is logged as an error, but the window is still shown.
    EXPECT_TRUE(plain->activeSelf());
}

TEST(WindowManager, StoredIconColourIsAppliedAndTheClearColourLeavesTheScene) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    auto* wm = ZeltorLibUI::WindowManager;
    ASSERT_TRUE(wm->tiledIconImage);
    const engine::Color sceneColour = wm->tiledIconImage->color();
    // Nothing has been stored yet, so loading has to leave the scene's own icon colour as it is.
    wm->LoadBackgroundColor();
    EXPECT_EQ(wm->tiledIconImage->color(), sceneColour);
    ASSERT_TRUE(wm->windowbackgroundGradient);
    // Taken as a copy, so later changes to the gradient can't alter the value compared against.
    const engine::Color32 sceneStart = wm->windowbackgroundGradient->StartColor;
    ZeltorLib::Store().background.gradientStartColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    ZeltorLib::Store().background.gradientEndColor = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    wm->LoadBackgroundColor();
    // Without a stored icon colour the stored ramp is not applied either.
    EXPECT_EQ(wm->windowbackgroundGradient->StartColor, sceneStart);
    // The icon colour decides whether the stored background counts as set; once it is there, the
    // icon and both ends of the ramp are applied together.
    ZeltorLib::Store().background.iconColor = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    wm->LoadBackgroundColor();
    EXPECT_EQ(wm->tiledIconImage->color(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // A float channel of 1.0 becomes 255 in Color32, so the stored red arrives as (255, 0, 0,
    // 255).
    EXPECT_EQ(wm->windowbackgroundGradient->StartColor, engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(wm->windowbackgroundGradient->EndColor, engine::Color32(0, 0, 255, 255));
}

// A colour sample laid out like the background: a gradient beneath it, an image as its
// second child.
engine::Transform* ColourSample(const engine::Color32& start, const engine::Color32& end, const engine::Color& icon) {
    auto* sample = engine::GameObject::Create<engine::ui::RectTransform>("Sample");
    auto* ramp = engine::GameObject::Create<engine::ui::RectTransform>("Ramp", sample->transform());
    ramp->AddComponent<engine::ui::Image>();
    auto* gradient = ramp->AddComponent<ZeltorKorvo::Gradient>();
    gradient->StartColor = start;
    gradient->EndColor = end;
    // Created after the ramp so that it becomes the second child. Swapping the two would put the
    // icon colour where it isn't looked for.
    auto* tile = engine::GameObject::Create<engine::ui::RectTransform>("Tile", sample->transform());
    tile->AddComponent<engine::ui::Image>()->SetColor(icon);
    return sample->transform();
}

TEST(WindowManager, ChosenBackgroundIsCopiedRedrawnAndSavedFromTheCurrentOne) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    auto* wm = ZeltorLibUI::WindowManager;
    ASSERT_TRUE(wm->windowbackgroundGradient);
    auto* graphic = wm->windowbackgroundGradient->graphic();
    ASSERT_NE(graphic, nullptr);
    (void)graphic->mesh();
    // The mesh is fetched once before the count is read, so an outstanding first build isn't
    // mistaken for the redraw.
    const int builds = graphic->meshBuildCount();
    const engine::Color icon(0.9f, 0.8f, 0.1f, 1.0f);
    wm->ChangeWindowsBackground(ColourSample({10, 20, 30, 255}, {40, 50, 60, 255}, icon));
    EXPECT_EQ(wm->windowbackgroundGradient->StartColor, engine::Color32(10, 20, 30, 255));
    EXPECT_EQ(wm->windowbackgroundGradient->EndColor, engine::Color32(40, 50, 60, 255));
    EXPECT_EQ(wm->tiledIconImage->color(), icon);
    // The top edge of the rebuilt mesh carries the new start colour.
    const auto& mesh = graphic->mesh();
    // Compared after the mesh has been fetched again, so a rebuild that waits until the mesh is
    // asked for is counted.
    EXPECT_GT(graphic->meshBuildCount(), builds);
    // The highest y is searched for, so the check doesn't depend on the order of the vertices.
    float top = mesh.vertices().front().position.y;
    for (const auto& v : mesh.vertices()) top = std::max(top, v.position.y);
    for (const auto& v : mesh.vertices()) {
        // Exact comparison of floats works here because top was copied from one of these same
        // vertices.
        if (v.position.y == top) {
            EXPECT_EQ(v.color, engine::Color32(10, 20, 30, 255));
        }
    }

    // Saving stores the current background, whatever sample is passed.
    wm->SaveWindowBackgroundFavoriteColor(ColourSample({1, 1, 1, 255}, {2, 2, 2, 255}, engine::Color::Black()));
    const ZeltorKorvo::Background stored = ZeltorLib::Store().LoadBackground();
    // Compared as 8-bit channels, so small float differences from converting the colours don't
    // matter: 10 / 255 comes back as 10.
    EXPECT_EQ(engine::Color32(stored.gradientStartColor), engine::Color32(10, 20, 30, 255));
    EXPECT_EQ(engine::Color32(stored.gradientEndColor), engine::Color32(40, 50, 60, 255));
    EXPECT_EQ(engine::Color32(stored.iconColor), engine::Color32(icon));
}

}  // namespace
