/*
 * Runs the popups and the loading widget inside a booted app and checks them through the windows
 * of its scene. Each test boots its own app, so no window or callback carries over. The popup
 * tests ask the shared manager for a window, then read its text and active state, and some go on
 * to press its buttons to see when the caller's callback runs and what closes the window.
 */
#include "src/ui/popup_manager.h"

#include <gtest/gtest.h>

#include "src/core/localization_manger.h"
#include "src/ui/loading_widget.h"
#include "src/ui/notification_popup.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/core/app_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using ZeltorKorvo::Panels::ConfirmationPopup;
using ZeltorKorvo::Panels::NotificationPopup;

// Serves the notification, confirmation, launch and error windows alike, so GetComponent must find
// a NotificationPopup, or a type derived from it, on each of them; the result is used directly.
std::string Message(const engine::Ref<engine::GameObject>& go) {
    return go->GetComponent<NotificationPopup>()->notificationMessage->text();
}

TEST(PopupManager, NotificationRunsItsActionAtOnceAndStaysUntilItsButton) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    int done = 0;
    bool shownWhenRun = false;
    ZeltorLibUI::Popups->ShowNotificationMessage("Saved", [&] {
        ++done;
        // Read inside the callback, this proves the order: the window is already active when the
        // action runs, and the action runs before the call returns.
        shownWhenRun = app.db().NotificationPopup->activeSelf();
    });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(shownWhenRun);
    EXPECT_EQ(Message(app.db().NotificationPopup), "Saved");
    app.h.StepFrames(3);
    EXPECT_TRUE(app.db().NotificationPopup->activeSelf());
    // Shown twice: its own listener is not doubled.
    ZeltorLibUI::Popups->ShowNotificationMessage("Again");
    auto* popup = app.db().NotificationPopup->GetComponent<NotificationPopup>();
    // A listener added at every showing would make this 2 after the second call.
    EXPECT_EQ(popup->confirmationButton->onClick.RuntimeListenerCount(), 1);
    popup->confirmationButton->onClick.Invoke();
    EXPECT_FALSE(app.db().NotificationPopup->activeSelf());
}

TEST(PopupManager, ConfirmationRunsItsCallbackOnlyOnConfirm) {
    struct Case {
        const char* name;
        bool confirm;
        int calls;
    };
    // Either button closes the window, but only confirming calls back.
    for (const Case& c : {Case{"confirm", true, 1}, Case{"cancel", false, 0}}) {
        SCOPED_TRACE(c.name);
        zeltor_test::BootedApp app;
        ASSERT_TRUE(app.BootToStart());
        int calls = 0;
        ZeltorLibUI::Popups->ShowConfirmationPopup("Delete it?", [&] { ++calls; });
        auto* popup = app.db().ConfirmationPopup->GetComponent<ConfirmationPopup>();
        ASSERT_TRUE(app.db().ConfirmationPopup->activeSelf());
        EXPECT_EQ(Message(app.db().ConfirmationPopup), "Delete it?");
        (c.confirm ? popup->confirmationButton : popup->calcelButton)->onClick.Invoke();
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(app.db().ConfirmationPopup->activeSelf());
    }
}

TEST(PopupManager, LaunchPopupKeepsItsSceneMessage) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    int calls = 0;
    ZeltorLibUI::Popups->ShowLaunchGamePopup([&] { ++calls; });
    // The call passes no message, and the frame gives the window time to replace the scene's text,
    // which it must not do.
    app.h.StepFrame();
    EXPECT_EQ(Message(app.db().LaunchGamePopup), "Do you want to start the game?");
    app.db().LaunchGamePopup->GetComponent<ConfirmationPopup>()->OnConfirm();
    EXPECT_EQ(calls, 1);
}

TEST(PopupManager, EmptyErrorShowsTheLocalizedError) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    ZeltorLibUI::Popups->ShowErrorPopup("");
    EXPECT_TRUE(app.db().ErrorPopup->activeSelf());
    EXPECT_EQ(Message(app.db().ErrorPopup), "Sorry, an error occurred.");
    // A message of its own is shown as it stands, in the same window.
    ZeltorLibUI::Popups->ShowErrorPopup("Boom");
    // The window was not closed after the first error, so the second call has to replace the text
    // of an open one.
    EXPECT_TRUE(app.db().ErrorPopup->activeSelf());
    EXPECT_EQ(Message(app.db().ErrorPopup), "Boom");
}

TEST(LoadingWidget, ShowHideAndSecondInstance) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    LocalizationManger::instance()->ChangeLanguage("es");
    auto* widget = ZeltorKorvo::UI::LoadingWidget::Instance();
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget, ZeltorLibUI::LoadingWidget());
    widget->Show("", false);
    EXPECT_TRUE(widget->gameObject()->activeSelf());
    EXPECT_EQ(widget->message->text(), "Cargando...");
    EXPECT_FLOAT_EQ(widget->Dimmer->color().a, 0.5f);
    widget->Show("Saliendo", true);
    // The second argument of Show() picks the dimming: false gives half alpha, true an opaque
    // dimmer.
    EXPECT_FLOAT_EQ(widget->Dimmer->color().a, 1.0f);
    widget->Hide();
    EXPECT_FALSE(widget->gameObject()->activeSelf());
    // The language is still Spanish here, so Hide() puts back a fixed text and not the localized
    // one.
    EXPECT_EQ(widget->message->text(), "Loading...");

    // Registered first, because the error is logged as the second widget is added; the first one
    // stays the instance.
    app.h.ExpectLog(engine::LogLevel::Error, "Only one instance of LoadingWidget is allowed");
    engine::GameObject::Create("Another")->AddComponent<ZeltorKorvo::UI::LoadingWidget>();
    EXPECT_EQ(ZeltorKorvo::UI::LoadingWidget::Instance(), widget);
}

}  // namespace
