// The password reset of the window UI against the stand-in service: a failed request is
// sent once more with both texts in lower case.
#include "src/accounts/forgot_password_window.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/core/zeltor_lib.h"
#include "src/ui/notification_popup.h"
#include "src/core/ui_database.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using zeltor_test::WaitForServed;

class ForgotPasswordServed : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Open());
        // The tests on this fixture make at least one reset request fail, and the error logged for
        // it has to be announced. ForgotPasswordKeys leaves this out.
        h.ExpectLog(engine::LogLevel::Error, "api/forgot_password/");
    }

    void Open() {
        ASSERT_TRUE(zeltor_test::BootServed(h, server));
        // Polled while the app is still starting, so the database pointer is tested before its
        // Start window is touched.
        ASSERT_TRUE(WaitForServed(h, [] { return ZeltorLib::UIDatabase() != nullptr && ZeltorLib::UIDatabase()->Start->activeSelf(); }));
        ZeltorLibUI::WindowManager->ChangeTo(ZeltorLib::UIDatabase()->ForgotPassword.Get());
        window = ZeltorLib::UIDatabase()->ForgotPassword->GetComponent<ZeltorKorvo::Panels::ForgotPasswordWindow>();
    }

    void Fail(int times, int status, const std::string& body) {
        zeltor::service::FaultRule rule;
        rule.path = "api/forgot_password/";
        rule.status = status;
        rule.body = body;
        // Limits how many matching requests get the failure. With 1 the retry reaches the service
        // normally; with 2 both attempts fail.
        rule.times = times;
        server.faults().Add(rule);
    }

    void Send(const std::string& user, const std::string& mail) {
        ASSERT_TRUE(ui.Type("Canvas/ForgotPasswordWindow/Username", user));
        ASSERT_TRUE(ui.Type("Canvas/ForgotPasswordWindow/Email", mail));
        ASSERT_TRUE(ui.Click("Canvas/ForgotPasswordWindow/SubmitButton"));
    }

    // The forms of the reset requests the app sent, in order, as its log shows them.
    std::vector<std::string> SentForms() const {
        // Picks the log entries that hold both the request heading and the reset path, so other
        // requests and other messages about the path are passed over.
        std::vector<std::string> out;
        for (const auto& entry : h.log()) {
            if (entry.message.find("Request Details") == std::string::npos ||
                entry.message.find("api/forgot_password/") == std::string::npos) {
                continue;
            }
            // The form is the last line of the entry. Without a line break rfind gives npos, and
            // npos + 1 wraps to 0, so the whole message is kept.
            out.push_back(entry.message.substr(entry.message.rfind('\n') + 1));
        }
        return out;
    }

    engine::testing::UiDriver& ui{Ui()};
    ZeltorKorvo::Panels::ForgotPasswordWindow* window = nullptr;
};

TEST_F(ForgotPasswordServed, AFailedRequestIsRetriedOnceInLowerCaseAndSucceeds) {
    std::string user, password;
    ASSERT_TRUE(zeltor_test::SeededAccount("teacher", &user, &password));
    std::string mail;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        mail = store.QueryText("SELECT email FROM users WHERE username = ?", user).value_or("");
    });
    // The encoded address below is cut at the '@'. Without one, both substr calls would return the
    // full text and the comparison would make no sense.
    ASSERT_NE(mail.find('@'), std::string::npos);
    auto upperCase = [](std::string text) {
        // toupper is defined only for values of unsigned char and EOF, so a plain char, which may
        // be negative, is cast first.
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    };
    // Sent in capitals so that the two attempts can be told apart: a user "ana" goes out as
    // username=ANA first and as username=ana on the retry. This needs a seeded name that is in
    // lower case itself.
    const std::string upper = upperCase(user);
    Fail(1, 500, R"({"detail":"busy"})");
    ASSERT_NO_FATAL_FAILURE(Send(upper, upperCase(mail)));
    ASSERT_TRUE(WaitForServed(h, [] { return ZeltorLib::UIDatabase()->NotificationPopup->activeSelf(); }));
    auto* popup = ZeltorLib::UIDatabase()->NotificationPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>();
    EXPECT_EQ(popup->notificationMessage->text(), "We sent you an e-mail to reset your password.");
    EXPECT_TRUE(ZeltorLib::UIDatabase()->Login->activeSelf());
    const auto forms = SentForms();
    // Fatal because the lines below index both forms. It also rules out a third request.
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_NE(forms[0].find("username=" + upper), std::string::npos) << forms[0];
    EXPECT_NE(forms[1].find("username=" + user), std::string::npos) << forms[1];
    const std::string encodedMail = mail.substr(0, mail.find('@')) + "%40" + mail.substr(mail.find('@') + 1);
    EXPECT_NE(forms[0].find("email=" + upperCase(encodedMail)), std::string::npos) << forms[0];
    EXPECT_NE(forms[1].find("email=" + encodedMail), std::string::npos) << forms[1];
}

// The same window reached by keys, where no request fails.
class ForgotPasswordKeys : public ForgotPasswordServed {
protected:
    // Replaces the base SetUp and calls Open itself, without announcing a failed request.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Open()); }
};

// Enter in the last field is the send button: the request goes once and its answer shows
// as after a click.
TEST_F(ForgotPasswordKeys, EnterSendsAndShowsTheAnswerAsAClickDoes) {
    std::string user, password;
    ASSERT_TRUE(zeltor_test::SeededAccount("teacher", &user, &password));
    std::string mail;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        mail = store.QueryText("SELECT email FROM users WHERE username = ?", user).value_or("");
    });
    ASSERT_TRUE(ui.Type("Canvas/ForgotPasswordWindow/Username", user));
    // Typed last, so that the Return that follows is pressed in the last field of the form.
    ASSERT_TRUE(ui.Type("Canvas/ForgotPasswordWindow/Email", mail, false));
    ui.PressKey(engine::input::KeyCode::Return);
    ASSERT_TRUE(WaitForServed(h, [] { return ZeltorLib::UIDatabase()->NotificationPopup->activeSelf(); }));
    auto* popup = ZeltorLib::UIDatabase()->NotificationPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>();
    EXPECT_EQ(popup->notificationMessage->text(), "We sent you an e-mail to reset your password.");
    EXPECT_TRUE(ZeltorLib::UIDatabase()->Login->activeSelf());
    // A second request caused by the same key press would turn up in the log during these extra
    // frames.
    h.StepFrames(30);
    EXPECT_EQ(SentForms().size(), 1u);
}

TEST_F(ForgotPasswordKeys, EnterWithAFieldEmptySaysWhatIsMissingAndSendsNothing) {
    ASSERT_TRUE(ui.Type("Canvas/ForgotPasswordWindow/Username", "kid", false));
    ui.PressKey(engine::input::KeyCode::Return);
    h.StepFrames(5);
    EXPECT_EQ(window->errorMessage->text(), "Please enter your user name and e-mail.");
    EXPECT_TRUE(SentForms().empty());
}

// No fault rule is set: the service itself refuses a user it does not know, both as typed and in
// lower case. The message appears only after the second refusal.
TEST_F(ForgotPasswordServed, BothAttemptsRefusedSaysNoSuchUserAfterExactlyTwoRequests) {
    ASSERT_NO_FATAL_FAILURE(Send("NoSuchKid", "kid@example.com"));
    auto* message = window->errorMessage.Get();
    ASSERT_TRUE(WaitForServed(h, [&] { return !message->text().empty(); }));
    EXPECT_EQ(message->text(), "No user with that e-mail was found.");
    // Runs on after the message, so that a third attempt would be counted too.
    h.StepFrames(30);
    const auto forms = SentForms();
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_NE(forms[0].find("username=NoSuchKid"), std::string::npos) << forms[0];
    EXPECT_NE(forms[1].find("username=nosuchkid"), std::string::npos) << forms[1];
}

TEST_F(ForgotPasswordServed, AnyOtherSecondFailureShowsTheGenericMessage) {
    // Both attempts get the 500, and the window then shows a general message instead of "No user
    // with that e-mail was found." The kind of failure picks the text.
    Fail(2, 500, R"({"detail":"busy"})");
    ASSERT_NO_FATAL_FAILURE(Send("kid", "kid@example.com"));
    auto* message = window->errorMessage.Get();
    ASSERT_TRUE(WaitForServed(h, [&] { return !message->text().empty(); }));
    EXPECT_EQ(message->text(), "Sorry, an error occurred.");
    // "kid" is already in lower case, so the retry repeats the same text. It is sent all the same.
    EXPECT_EQ(SentForms().size(), 2u);
}

}  // namespace
