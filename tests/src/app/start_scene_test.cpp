/*
 * Boots the app to its start screen and checks the start, login and forgotten-password windows
 * there: layout, texts, language choice, moving between windows and inline errors. Every test
 * builds its own BootedApp and requires BootToStart to succeed before it touches a window. Windows
 * are then reached through db(), switched by the window manager or by clicks from a UiDriver, and
 * time moves only when a test steps it through `h`. The layout test turns components into boxes
 * and compares those with the screen and with each other.
 */
#include "src/app/start_scene.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/screen.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "src/accounts/login_window.h"
#include "src/accounts/start_window.h"
#include "src/data/persistence.h"
#include "src/core/ui_database.h"
#include "src/core/ui_database_linker.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/core/app_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;

struct Box {
    float x0, y0, x1, y1;
    // The comparisons are strict, so boxes that only share an edge do not overlap: with y ranges 0
    // to 44 and 44 to 88, 44 < 44 is false.
    bool Intersects(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The component must sit on an object with a RectTransform. Corners 0 and 2 are taken as the
// lowest and highest points, which describes the rectangle only while it is not rotated.
Box BoxOf(engine::Component* c) {
    auto* rt = dynamic_cast<engine::ui::RectTransform*>(c->transform());
    std::array<engine::Vector3, 4> corners;
    rt->GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// Every control and label of the window lies inside the portrait screen, controls do not
// overlap, and every label is at least 20 px high.
void ExpectLaidOut(engine::GameObject* window) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The limits below, 44 for a control and 20 for a font, are meant for this screen size, so
    // another size ends the check here.
    ASSERT_EQ(w, 540.0f);
    ASSERT_EQ(h, 960.0f);
    std::vector<Box> controls;
    for (auto* s : window->GetComponentsInChildren<engine::ui::Selectable>()) {
        SCOPED_TRACE(s->name());
        const Box b = BoxOf(s);
        EXPECT_GE(b.x0, 0.0f);
        EXPECT_GE(b.y0, 0.0f);
        EXPECT_LE(b.x1, w);
        EXPECT_LE(b.y1, h);
        EXPECT_GE(b.y1 - b.y0, 44.0f) << "too small to tap";
        // Compared only with the controls already seen, so each pair is tested once and a control
        // never meets itself.
        for (const Box& other : controls) EXPECT_FALSE(b.Intersects(other)) << "overlaps another control";
        controls.push_back(b);
    }
    // A window whose controls were not found would otherwise pass the loop above unchecked.
    EXPECT_GE(controls.size(), 3u);
    for (auto* t : window->GetComponentsInChildren<engine::ui::Text>()) {
        SCOPED_TRACE(t->name());
        const Box b = BoxOf(t);
        EXPECT_GE(b.x0, 0.0f);
        EXPECT_LE(b.x1, w);
        EXPECT_GE(b.y0, 0.0f);
        EXPECT_LE(b.y1, h);
        // The minimum height of a label is checked on its font size, not on its box.
        EXPECT_GE(t->fontSize(), 20);
    }
}

TEST(StartScene, WindowsAreLaidOutInsideThePortraitScreen) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    app.h.StepFrame();
    // Pointers to members, so the loop can pick each window out of this app's own database. The
    // three members need one common type for the list to compile.
    for (auto entry : {&ZeltorKorvo::UI::UIDatabase::Start, &ZeltorKorvo::UI::UIDatabase::Login,
                       &ZeltorKorvo::UI::UIDatabase::ForgotPassword}) {
        engine::GameObject* window = (app.db().*entry).Get();
        SCOPED_TRACE(window->name);
        ZeltorLibUI::WindowManager->ChangeTo(window);
        app.h.StepFrame();
        ExpectLaidOut(window);
    }
}

// The scene's linker is made with the hub and hands it the very database the scene built.
TEST(StartScene, TheLinkerIsGivenTheHubAndHandsItTheScenesWindows) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    auto* linker = engine::Object::FindObjectOfType<ZeltorKorvo::StartUIDatabaseLinker>();
    ASSERT_NE(linker, nullptr);
    EXPECT_EQ(linker->zeltorLib, &ZeltorLib::Instance());
    // Without this, two null pointers would compare equal on the next line.
    ASSERT_NE(linker->sceneDatabase, nullptr);
    EXPECT_EQ(ZeltorLib::UIDatabase(), linker->sceneDatabase.get());
}

TEST(StartScene, StartWindowShowsLocalizedTextsAndTheStoredLanguage) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    app.h.StepFrame();
    auto* start = app.db().Start->GetComponent<ZeltorKorvo::Panels::StartWindow>();
    auto* caption = start->loginButton->gameObject()->GetComponentInChildren<engine::ui::Text>();
    EXPECT_EQ(caption->text(), "Log in");
    EXPECT_EQ(start->languageDropdown->value(), 0);
    EXPECT_EQ(start->languageDropdown->captionText->text(), "English");
    EXPECT_TRUE(start->gameLogo->sprite() != nullptr);

    // Choosing Spanish stores the code and switches the table.
    start->languageDropdown->SetValue(1);
    EXPECT_EQ(ZeltorLib::Store().Language(), "es");
    // The same caption object is read before and after, so the text must change in place, without
    // the window being shown again.
    EXPECT_EQ(caption->text(), "Iniciar sesión");
    EXPECT_EQ(start->languageDropdown->captionText->text(), "Español");
    // Shown again with "es" stored: the dropdown shows Spanish.
    ZeltorLibUI::WindowManager->ChangeTo(app.db().Start.Get());
    EXPECT_EQ(start->languageDropdown->value(), 1);
}

// Each click starts from the window the one before it opened, so a failed click ends the test. The
// two Back buttons retrace the path: forgotten password to login, login to start.
TEST(StartScene, ClickingThroughTheWindows) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    app.h.StepFrame();
    engine::testing::UiDriver ui(app.h);
    ASSERT_TRUE(ui.Click("Canvas/StartWindow/LoginButton"));
    EXPECT_TRUE(app.db().Login->activeSelf());
    ASSERT_TRUE(ui.Click("Canvas/LoginWindow/ForgotPasswordButton"));
    EXPECT_TRUE(app.db().ForgotPassword->activeSelf());
    // Nothing has been typed, so submitting must bring up the message asking for both fields.
    ASSERT_TRUE(ui.Click("Canvas/ForgotPasswordWindow/SubmitButton"));
    auto* message = engine::GameObject::Find("Canvas/ForgotPasswordWindow/Message")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(message->text(), "Please enter your user name and e-mail.");
    // By 5.1 seconds the message must have been emptied.
    app.h.StepSeconds(5.1f);
    EXPECT_EQ(message->text(), "");
    ASSERT_TRUE(ui.Click("Canvas/ForgotPasswordWindow/BackButton"));
    EXPECT_TRUE(app.db().Login->activeSelf());
    ASSERT_TRUE(ui.Click("Canvas/LoginWindow/BackButton"));
    EXPECT_TRUE(app.db().Start->activeSelf());
}

TEST(StartScene, LoginWithAnEmptyFieldShowsTheInlineError) {
    struct Case {
        const char* user;
        const char* shown;
    };
    // The user name is checked first: with both fields empty only its message shows, and with
    // "kid" filled in the untouched password is reported.
    for (const Case& c : {Case{"", "Please enter your user name."}, Case{"kid", "Please enter your password."}}) {
        SCOPED_TRACE(c.shown);
        zeltor_test::BootedApp app;
        ASSERT_TRUE(app.BootToStart());
        ZeltorLibUI::WindowManager->ChangeTo(app.db().Login.Get());
        auto* login = app.db().Login->GetComponent<ZeltorKorvo::Panels::LoginWindow>();
        login->username->SetText(c.user);
        login->OnLogin();
        EXPECT_TRUE(login->errorMessage->gameObject()->activeSelf());
        EXPECT_EQ(login->errorMessage->text(), c.shown);
        app.h.StepSeconds(5.1f);
        // Here the error's object is switched off after the wait, whereas the forgotten-password
        // test looks for an empty text.
        EXPECT_FALSE(login->errorMessage->gameObject()->activeSelf());
    }
}

}  // namespace
