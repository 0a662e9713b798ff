// No wait outlives its request: when the service gives no reply (stopped, connection
// dropped, time-out), the wait is taken down, the user is told that there is no
// connection, and "Try again" sends the request once more. By clicks, against the
// stand-in service, with the test clock.

#include <gtest/gtest.h>

#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/test_server.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/ui/loading_widget.h"
#include "src/ui/notification_popup.h"
#include "src/core/ui_database.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using zeltor_test::WaitForServed;

// Runs two ways of signing in against three faults through one test body. Each row boots the app,
// prepares its fault, presses the button and checks that the loading widget gives way to the
// no-connection popup. Then the path splits: with the service stopped the popup is cancelled and
// the same failure provoked again, while the other two faults press the retry button and end
// signed in. The harness and the server come from ServedApp, and fault rules act on the token path
// alone.
constexpr const char* kTokenPath = "o/token/";

// Stopped takes the whole server down; the other two leave it running and spoil one request, so
// only they can go on to a retry that succeeds.
enum class Fault { Stopped, Dropped, TimedOut };

struct NoReplyCase {
    const char* name;
    bool login;  // the login window's "Log in" (else the start window's guest button)
    Fault fault;
};

class NoConnection : public ::testing::TestWithParam<NoReplyCase>, public zeltor_test::ServedApp {
protected:

    // Usable only once the database exists; the test waits for that right after booting.
    ZeltorKorvo::UI::UIDatabase& db() { return *ZeltorLib::UIDatabase(); }
    // An unset reference counts as not active, so it can be asked before the object is there.
    bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    ZeltorKorvo::UI::LoadingWidget& Widget() { return *ZeltorLibUI::LoadingWidget(); }
};

TEST_P(NoConnection, TheWaitEndsTheUserIsToldAndMayTryAgain) {
    const NoReplyCase& c = GetParam();
    ASSERT_TRUE(zeltor_test::BootServed(h, server));
    // The null check comes first because db() dereferences the pointer.
    ASSERT_TRUE(WaitForServed(h, [&] { return ZeltorLib::UIDatabase() != nullptr && Active(db().Start); }));
    engine::testing::UiDriver ui(h);

    zeltor::service::FaultRule rule;
    rule.path = kTokenPath;
    // Spoils a single request, so that the retry is not hit by the same rule.
    rule.times = 1;
    // Each fault leaves a different error in the log, and the expectation is set before the
    // request that causes it. Stopped adds no rule here, as its server is shut down later.
    switch (c.fault) {
        case Fault::Stopped:
            h.ExpectLog(engine::LogLevel::Error, "Cannot connect to destination host");
            break;
        case Fault::Dropped:
            h.ExpectLog(engine::LogLevel::Error, kTokenPath);
            rule.drop = true;
            server.faults().Add(rule);
            break;
        case Fault::TimedOut:
            h.ExpectLog(engine::LogLevel::Error, "Too long to connect to internet -- Timed out");
            rule.hold = true;
            server.faults().Add(rule);
            break;
    }

    std::string waitText;
    std::string button;
    if (c.login) {
        std::string username, password;
        ASSERT_TRUE(zeltor_test::SeededAccount("student", &username, &password));
        ASSERT_TRUE(ui.Click("Canvas/StartWindow/LoginButton"));
        ASSERT_TRUE(WaitForServed(h, [&] { return Active(db().Login); }));
        ASSERT_TRUE(ui.Type("Canvas/LoginWindow/Username", username));
        ASSERT_TRUE(ui.Type("Canvas/LoginWindow/Password", password));
        button = "Canvas/LoginWindow/LoginButton";
        waitText = LocalizationManger::Localize("loading");
    } else {
        button = "Canvas/StartWindow/GuestButton";
        waitText = LocalizationManger::Localize("processing");
    }
    // Only now, because booting the app still needed the service.
    if (c.fault == Fault::Stopped) server.Stop();
    ASSERT_TRUE(ui.Click(button));
    // No frame is stepped after the click, so the widget has to be up as soon as the click is
    // done.
    ASSERT_TRUE(Widget().gameObject()->activeSelf());
    EXPECT_EQ(Widget().message->text(), waitText);

    if (c.fault == Fault::TimedOut) {
        // The clock may move only once the request is held at the service. Then 29 s must leave
        // the wait standing and 2 s more, 31 s in all, must end it, so the limit lies between the
        // two.
        ASSERT_TRUE(WaitForServed(h, [&] { return server.faults().HeldCount(kTokenPath) == 1; }));
        h.StepSeconds(29.0f);
        EXPECT_TRUE(Widget().gameObject()->activeSelf()) << "still within the time-out";
        h.StepSeconds(2.0f);
    }
    // Bounded by frames, not by the minute the wait used to last.
    ASSERT_TRUE(WaitForServed(h, [&] { return Active(db().NoConnectionPopup); }, 300));
    EXPECT_FALSE(Widget().gameObject()->activeSelf()) << "the wait is taken down";
    auto* notice = db().NoConnectionPopup->GetComponent<ZeltorKorvo::Panels::ConfirmationPopup>();
    EXPECT_EQ(notice->notificationMessage->text(), LocalizationManger::Localize("no_connection"));
    EXPECT_FALSE(Active(db().ErrorPopup)) << "one message, which names the connection";
    EXPECT_FALSE(Active(db().NotificationPopup));
    // Only a service that cannot be reached marks the app as offline; a dropped or late reply does
    // not.
    EXPECT_EQ(ZeltorLib::WebAPI().isOffline, c.fault == Fault::Stopped);
    EXPECT_FALSE(ZeltorLib::User().HasData());
    EXPECT_TRUE(Active(c.login ? db().Login : db().Start)) << "the window the user was on stays";

    if (c.fault == Fault::Stopped) {
        // Closed: the request is forgotten and the window is usable again.
        ASSERT_TRUE(ui.Click("Canvas/NoConnectionPopup/Card/CancelButton"));
        EXPECT_FALSE(Active(db().NoConnectionPopup));
        // Cancelling must also empty the list of unanswered requests, not just hide the popup.
        EXPECT_EQ(ZeltorLib::WebAPI().UnansweredCount(), 0u);
        ASSERT_TRUE(ui.Click(button));
        EXPECT_TRUE(Widget().gameObject()->activeSelf()) << "the button answers again";
        ASSERT_TRUE(WaitForServed(h, [&] { return Active(db().NoConnectionPopup); }, 300));
        EXPECT_FALSE(Widget().gameObject()->activeSelf());
        return;
    }
    // Lets the first request go before the second hold is added, so that the held count of 1
    // awaited below can only be the retry.
    if (c.fault == Fault::TimedOut) server.faults().Release(kTokenPath);
    // The second try waits at the service until the test lets it go.
    zeltor::service::FaultRule hold;
    hold.path = kTokenPath;
    hold.hold = true;
    hold.times = 1;
    server.faults().Add(hold);
    ASSERT_TRUE(ui.Click("Canvas/NoConnectionPopup/Card/ConfirmButton"));
    EXPECT_FALSE(Active(db().NoConnectionPopup));
    ASSERT_TRUE(WaitForServed(h, [&] { return server.faults().HeldCount(kTokenPath) == 1; }));
    EXPECT_TRUE(Widget().gameObject()->activeSelf()) << "the wait shows again while it tries";
    EXPECT_EQ(Widget().message->text(), waitText);
    server.faults().Release(kTokenPath);
    ASSERT_TRUE(WaitForServed(h, [] { return ZeltorLib::User().HasData(); }));
    ASSERT_TRUE(WaitForServed(h, [&] { return !Widget().gameObject()->activeSelf(); }));
    // The retry must repeat the request that failed: the guest button ends with a guest, the login
    // with an account.
    EXPECT_EQ(ZeltorLib::User().isGuest(), !c.login);
}

INSTANTIATE_TEST_SUITE_P(Rows, NoConnection,
                         ::testing::Values(NoReplyCase{"GuestServiceStopped", false, Fault::Stopped},
                                           NoReplyCase{"GuestConnectionDropped", false, Fault::Dropped},
                                           NoReplyCase{"GuestTimedOut", false, Fault::TimedOut},
                                           NoReplyCase{"LoginServiceStopped", true, Fault::Stopped},
                                           NoReplyCase{"LoginConnectionDropped", true, Fault::Dropped},
                                           NoReplyCase{"LoginTimedOut", true, Fault::TimedOut}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
