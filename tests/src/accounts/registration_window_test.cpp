/*
 * Checks the registration window of the window UI: the order of its form checks, what it shows
 * when one fails, the record it builds for each role, and the message key it picks for a refused
 * request. The form is filled directly through the window's fields, and its methods are called
 * without sending a registration. A last test covers the prompt that asks a guest to log in or
 * sign up and follows each way out of it. RefusalKey is tested alone; the other tests boot an app
 * up to its start window first.
 */
#include "src/accounts/registration_window.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/ui_driver.h"
#include "engine/ui/text.h"
#include "src/accounts/force_login_popup.h"
#include "src/accounts/guest_signup_login_prompt.h"
#include "src/accounts/start_window.h"
#include "src/core/zeltor_lib.h"
#include "src/storage/base64_encoder.h"
#include "src/ui/notification_popup.h"
#include "src/core/ui_database.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/core/app_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using ZeltorKorvo::Panels::RegistrationWindow;
using Role = RegistrationWindow::Role;

struct Fields {
    std::string first, last, email, username, password;
};

// Writes all five fields and the role on each call, so one booted app can serve many cases without
// text left over from the case before. The window returned belongs to the app.
RegistrationWindow* OpenForm(zeltor_test::BootedApp& app, Role role, const Fields& f) {
    auto* w = app.db().RegistrationWindow->GetComponent<RegistrationWindow>();
    w->selectedRole = role;
    ZeltorLibUI::WindowManager->ChangeTo(app.db().RegistrationWindow.Get());
    w->firstName->SetText(f.first);
    w->lastName->SetText(f.last);
    w->email->SetText(f.email);
    w->username->SetText(f.username);
    w->password->SetText(f.password);
    return w;
}

TEST(RegistrationWindow, ChecksStopAtTheFirstFailure) {
    struct Case {
        Fields f;
        const char* key;
    };
    const Fields good{"Ana", "Ruiz", "ana@example.com", "ana", "12345"};
    // Copies the valid form and lets the case spoil the copy, so a case names only what differs
    // and `good` stays valid for the next one.
    auto with = [&good](auto change) {
        Fields f = good;
        change(f);
        return f;
    };
    // Besides single faults, one case empties both first name and e-mail and expects only the
    // first name's key, which proves the order. A trailing blank in "Ana " passes, but blanks
    // alone do not. The password limit lies between "1234" and "12345", and "12 345" fails for its
    // blank despite six characters. The literal with \xC3\xAD is split because a hex escape would
    // swallow the following 'a' as another digit.
    const Case cases[] = {
        {good, ""},
        {with([](Fields& f) { f.first = "Ana "; }), ""},
        {with([](Fields& f) { f.first = ""; f.email = ""; }), "first_name_empty"},
        {with([](Fields& f) { f.first = "   "; }), "first_name_invalid"},
        {with([](Fields& f) { f.first = "Ana-Mar\xC3\xAD" "a"; }), "first_name_invalid"},
        {with([](Fields& f) { f.last = ""; }), "last_name_empty"},
        {with([](Fields& f) { f.last = "O'Hara"; }), "last_name_invalid"},
        {with([](Fields& f) { f.email = ""; }), "email_format_incorrect"},
        {with([](Fields& f) { f.email = "ana@example"; }), "email_format_incorrect"},
        {with([](Fields& f) { f.email = " ana@example.com"; }), "email_format_incorrect"},
        {with([](Fields& f) { f.username = ""; }), "username_empty"},
        {with([](Fields& f) { f.username = "ana ruiz"; }), "username_empty"},
        {with([](Fields& f) { f.password = "1234"; }), "password_invalid"},
        {with([](Fields& f) { f.password = "12 345"; }), "password_invalid"},
    };
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.f.first + "|" + c.f.last + "|" + c.f.email + "|" + c.f.username + "|" +
                     c.f.password + "]");
        auto* w = OpenForm(app, Role::Teacher, c.f);
        EXPECT_EQ(w->FirstFailedCheck(), c.key);
    }
}

TEST(RegistrationWindow, AFailedCheckShowsItsLocalizedMessageAndSendsNothing) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    // Everything is valid but the password, which has four characters where five are needed.
    auto* w = OpenForm(app, Role::Parent, {"Ana", "Ruiz", "ana@example.com", "ana", "1234"});
    w->OnRegister();
    app.h.StepFrame();
    ASSERT_TRUE(app.db().ErrorPopup->activeSelf());
    auto* popup = app.db().ErrorPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>();
    EXPECT_EQ(popup->notificationMessage->text(), "The password needs at least 5 characters, without blanks.");
    // No loading widget and no register call in the log: the failed check stops the registration
    // before anything is sent.
    EXPECT_FALSE(app.db().LoadingWidget->activeSelf());
    EXPECT_FALSE(app.h.LogContains(engine::LogLevel::Info, "users_register"));
}

TEST(RegistrationWindow, TheRecordLowerCasesNameAndPasswordAndCarriesThePicture) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    // Mixed case and a trailing blank show what is changed and what is not. "AnaR" and "PaSs123"
    // go to lower case, while "Ana " keeps its blank and the e-mail its capitals.
    auto* w = OpenForm(app, Role::Principal, {"Ana ", "Ruiz", "Ana@Example.com", "AnaR", "PaSs123"});
    auto record = w->BuildRecord();
    EXPECT_EQ(record.username, "anar");
    EXPECT_EQ(record.password, "pass123");
    EXPECT_EQ(record.firstname, "Ana ");
    EXPECT_EQ(record.email, "Ana@Example.com");
    EXPECT_EQ(record.groupID, 1);
    ASSERT_TRUE(record.imageInfo.has_value());
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
    // text starts with the prefix. The size check below asks for picture data behind it.
    EXPECT_EQ(record.imageInfo->rfind(ZeltorKorvo::Base64Encoder::kPrefix, 0), 0u);
    EXPECT_GT(record.imageInfo->size(), 100u);

    const struct {
        Role role;
        int group;
    } groups[] = {{Role::Teacher, 3}, {Role::Parent, 4}, {Role::Student, 5}};
    for (const auto& g : groups) {
        w = OpenForm(app, g.role, {"Ana", "Ruiz", "a@b.co", "x", "12345"});
        record = w->BuildRecord();
        EXPECT_EQ(record.groupID, g.group);
        // For a student the picture must be set but empty. A missing one would read as "?", which
        // is not empty, and would fail; the other two roles must not have an empty one.
        EXPECT_EQ(record.imageInfo.value_or("?").empty(), g.role == Role::Student) << g.group;
    }
}

TEST(RegistrationWindow, RefusalKeys) {
    EXPECT_EQ(RegistrationWindow::RefusalKey(R"({"username":["This field already exist"]})"), "user_already_exists");
    // Two messages arrive for the same field, and the one about UsersGroup decides. The next check
    // sends the first message alone and gets the general key.
    EXPECT_EQ(RegistrationWindow::RefusalKey(
                  R"({"group_id":["This field is not in the object","UsersGroup matching query does not exist"]})"),
              "user_type_incorrect");
    EXPECT_EQ(RegistrationWindow::RefusalKey(R"({"group_id":["This field is not in the object"]})"), "register_failed");
    EXPECT_EQ(RegistrationWindow::RefusalKey(""), "register_failed");
}

// The prompt is summoned three times because each way out closes it: the close button stays on the
// start window, the others lead to login and to the role choice.
TEST(ForceLoginPopup, GuestPromptLeadsToLoginOrSignUpOrCloses) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    auto* prompt = engine::GameObject::Find("GuestSignupLoginPrompt")->GetComponent<ZeltorKorvo::Panels::GuestSignupLoginPrompt>();
    ASSERT_NE(prompt, nullptr);
    ASSERT_NE(app.db().GuestPopup->GetComponent<ZeltorKorvo::Panels::ForceLoginPopup>(), nullptr);
    engine::testing::UiDriver ui(app.h);

    prompt->SummonDimmerWithForcedPrompt();
    EXPECT_TRUE(app.db().GuestPopup->activeSelf());
    // The dimmer takes the taps meant for the window below.
    auto* start = app.db().Start->GetComponent<ZeltorKorvo::Panels::StartWindow>();
    // The click is delivered but must not reach the dropdown, so the closed list is the real check
    // here.
    ASSERT_TRUE(ui.Click("Canvas/StartWindow/LanguageDropdown"));
    EXPECT_FALSE(start->languageDropdown->IsExpanded());
    EXPECT_TRUE(app.db().GuestPopup->activeSelf());
    ASSERT_TRUE(ui.Click("Canvas/GuestPopup/Card/CloseButton"));
    EXPECT_FALSE(app.db().GuestPopup->activeSelf());
    EXPECT_TRUE(app.db().Start->activeSelf());

    prompt->SummonDimmerWithForcedPrompt();
    ASSERT_TRUE(ui.Click("Canvas/GuestPopup/Card/LoginButton"));
    EXPECT_FALSE(app.db().GuestPopup->activeSelf());
    EXPECT_TRUE(app.db().Login->activeSelf());

    prompt->SummonDimmerWithForcedPrompt();
    ASSERT_TRUE(ui.Click("Canvas/GuestPopup/Card/SignUpButton"));
    EXPECT_FALSE(app.db().GuestPopup->activeSelf());
    // Signing up leads first to the window for the role, not straight to the registration form.
    EXPECT_TRUE(app.db().RoleRegistrationWindow->activeSelf());
}

}  // namespace
