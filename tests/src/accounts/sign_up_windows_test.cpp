// The sign-up road of the window UI, by clicks and typing against the stand-in service:
// the start window's "Sign up", the role window, the registration form, the new account
// signed in, and a later sign-in with it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/event_system.h"
#include "engine/media/texture2d.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/accounts/registration_window.h"
#include "src/accounts/role_registration_panel.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/storage/base64_encoder.h"
#include "src/data/user.h"
#include "src/ui/notification_popup.h"
#include "src/core/ui_database.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_service.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using ZeltorKorvo::Panels::RegistrationWindow;
using ZeltorKorvo::Panels::RoleRegistrationPanel;
using zeltor_test::WaitForServed;

bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

std::string PopupText(const engine::Ref<engine::GameObject>& popup) {
    if (!Active(popup)) return "";
    auto* p = popup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>();
    return p != nullptr && p->notificationMessage ? p->notificationMessage->text() : "";
}

struct Form {
    std::string first = "Ana Mar\xC3\xAD" "a ";
    std::string last = "N\xC3\xBA\xC3\xB1" "ez";
    std::string email = "ana@b\xC3\xBC" "cher.de";
    std::string username;
    std::string password = "Secret12";
};

class SignUpWindows : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    void SetUp() override {
        ASSERT_TRUE(zeltor_test::BootServed(h, server));
        ASSERT_TRUE(WaitForServed(h, [] { return ZeltorLib::UIDatabase() != nullptr && Active(ZeltorLib::UIDatabase()->Start); }));
    }

    ZeltorKorvo::UI::UIDatabase& db() { return *ZeltorLib::UIDatabase(); }
    RoleRegistrationPanel* roles() { return db().RoleRegistrationWindow->GetComponent<RoleRegistrationPanel>(); }
    RegistrationWindow* form() { return db().RegistrationWindow->GetComponent<RegistrationWindow>(); }

    // From the start window to the filled registration form of `roleButton`.
    void OpenForm(const std::string& roleButton) {
        ASSERT_TRUE(ui.Click("Canvas/StartWindow/SignUpButton"));
        ASSERT_TRUE(Active(db().RoleRegistrationWindow));
        EXPECT_FALSE(roles()->nextButton->interactable()) << "no role chosen yet";
        ASSERT_TRUE(ui.Click("Canvas/RoleRegistrationWindow/" + roleButton));
        EXPECT_TRUE(roles()->nextButton->interactable());
        ASSERT_TRUE(ui.Click("Canvas/RoleRegistrationWindow/NextButton"));
        ASSERT_TRUE(Active(db().RegistrationWindow));
    }

    void Fill(const Form& f) {
        ASSERT_TRUE(ui.Type("Canvas/RegistrationWindow/FirstName", f.first));
        ASSERT_TRUE(ui.Type("Canvas/RegistrationWindow/LastName", f.last));
        ASSERT_TRUE(ui.Type("Canvas/RegistrationWindow/Email", f.email));
        ASSERT_TRUE(ui.Type("Canvas/RegistrationWindow/Username", f.username));
        ASSERT_TRUE(ui.Type("Canvas/RegistrationWindow/Password", f.password));
    }

    // The registration form of `roleButton`, filled with `f`.
    void OpenAndFill(const std::string& roleButton, const Form& f) {
        ASSERT_NO_FATAL_FAILURE(OpenForm(roleButton));
        ASSERT_NO_FATAL_FAILURE(Fill(f));
    }

    // The stored account: its group and whether it has a picture; "" when there is none.
    std::string StoredGroup(const std::string& username, bool* hasAvatar = nullptr, std::string* first = nullptr) {
        std::string group;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            group = store.QueryText("SELECT grp FROM users WHERE username = ?", username).value_or("");
            if (hasAvatar != nullptr) {
                *hasAvatar = !store.QueryText("SELECT avatar FROM users WHERE username = ?", username).value_or("").empty();
            }
            if (first != nullptr) *first = store.QueryText("SELECT first_name FROM users WHERE username = ?", username).value_or("");
        });
        return group;
    }

    engine::testing::UiDriver& ui{Ui()};
};

struct RoleCase {
    const char* button;
    const char* group;
    bool picture;
};

void PrintTo(const RoleCase& c, std::ostream* os) { *os << c.group; }

// Each role signs up on a player of its own, so that the roles run side by side.
class SignUpEachRole : public SignUpWindows, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(SignUpEachRole, RegistersSignsInAndCanSignInAgain) {
    const RoleCase& c = GetParam();
    h.ExpectLog(engine::LogLevel::Error, "o/token/");
    Form f;
    f.username = std::string("New") + c.group;
    const std::string stored = "new" + std::string(c.group);
    ASSERT_NO_FATAL_FAILURE(OpenAndFill(c.button, f));
    ASSERT_TRUE(ui.Click("Canvas/RegistrationWindow/RegisterButton"));
    ASSERT_TRUE(WaitForServed(h, [] { return Active(ZeltorLib::UIDatabase()->GameSelectionWindow); }));
    EXPECT_TRUE(ZeltorLib::User().HasData());
    EXPECT_FALSE(ZeltorLib::User().isGuest());
    EXPECT_EQ(PopupText(db().NotificationPopup), "Your account is ready. Welcome!");
    EXPECT_FALSE(Active(db().LoadingWidget));
    EXPECT_EQ(roles()->selectedRole, RoleRegistrationPanel::Role::None);
    EXPECT_EQ(form()->username->text(), "");
    EXPECT_EQ(form()->password->text(), "");

    // Stored under the lower-cased name, in the chosen group, names as typed; a
    // student sends no picture, the others the default one.
    bool avatar = false;
    std::string first;
    EXPECT_EQ(StoredGroup(stored, &avatar, &first), c.group);
    EXPECT_EQ(avatar, c.picture);
    EXPECT_EQ(first, f.first) << "sent untrimmed";

    // Signed out, then in again by clicks with the password as typed (capitals
    // included): the login's lower-case retry meets the lower-cased password.
    ZeltorLib::Instance().Logout();
    db().NotificationPopup->SetActive(false);
    ZeltorLibUI::WindowManager->ChangeTo(db().Start.Get());
    ASSERT_TRUE(ui.Click("Canvas/StartWindow/LoginButton"));
    ASSERT_TRUE(ui.Type("Canvas/LoginWindow/Username", f.username));
    ASSERT_TRUE(ui.Type("Canvas/LoginWindow/Password", f.password));
    ASSERT_TRUE(ui.Click("Canvas/LoginWindow/LoginButton"));
    ASSERT_TRUE(WaitForServed(h, [] {
        return ZeltorLib::User().HasData() && Active(ZeltorLib::UIDatabase()->GameSelectionWindow) &&
               !Active(ZeltorLib::UIDatabase()->LoadingWidget);
    }));
    EXPECT_FALSE(ZeltorLib::User().isGuest());
    EXPECT_EQ(ZeltorLib::User().Username(), stored);
    EXPECT_EQ(ZeltorLib::User().Group(), c.group);
    // The first attempt, as typed, is refused before the lower-cased one succeeds: that
    // refusal is not the last word and shows no error popup.
    EXPECT_FALSE(Active(db().ErrorPopup)) << PopupText(db().ErrorPopup);
    ZeltorLib::Instance().Logout();
    ZeltorLibUI::WindowManager->ChangeTo(db().Start.Get());

    // Signed out after a sign-up, the sign-up road starts afresh: no role is chosen.
    ASSERT_TRUE(ui.Click("Canvas/StartWindow/SignUpButton"));
    ASSERT_TRUE(Active(db().RoleRegistrationWindow));
    EXPECT_FALSE(roles()->nextButton->interactable()) << "no role chosen yet";
}

INSTANTIATE_TEST_SUITE_P(SignUpWindows, SignUpEachRole,
                         ::testing::Values(RoleCase{"TeacherButton", "teacher", true},
                                           RoleCase{"ParentButton", "parent", true},
                                           RoleCase{"StudentButton", "student", false},
                                           RoleCase{"PrincipalButton", "principal", true}),
                         [](const auto& row) { return std::string(row.param.group); });

TEST_F(SignUpWindows, AWrongPasswordWithCapitalsIsRefusedWithTheErrorPopup) {
    Form f;
    f.username = "Refusedkid";
    ASSERT_NO_FATAL_FAILURE(OpenAndFill("StudentButton", f));
    ASSERT_TRUE(ui.Click("Canvas/RegistrationWindow/RegisterButton"));
    ASSERT_TRUE(WaitForServed(h, [] { return Active(ZeltorLib::UIDatabase()->GameSelectionWindow); }));
    ZeltorLib::Instance().Logout();
    db().NotificationPopup->SetActive(false);
    ZeltorLibUI::WindowManager->ChangeTo(db().Start.Get());

    // Both the attempt as typed and the lower-cased one are refused: the last refusal says so.
    h.ExpectLog(engine::LogLevel::Error, "o/token/");
    ASSERT_TRUE(ui.Click("Canvas/StartWindow/LoginButton"));
    ASSERT_TRUE(ui.Type("Canvas/LoginWindow/Username", f.username));
    ASSERT_TRUE(ui.Type("Canvas/LoginWindow/Password", "Wrong1234"));
    ASSERT_TRUE(ui.Click("Canvas/LoginWindow/LoginButton"));
    ASSERT_TRUE(WaitForServed(h, [] { return Active(ZeltorLib::UIDatabase()->ErrorPopup); }));
    EXPECT_EQ(PopupText(db().ErrorPopup), "Wrong user name or password.");
    EXPECT_FALSE(ZeltorLib::User().HasData());
    EXPECT_FALSE(Active(db().GameSelectionWindow));
}

TEST_F(SignUpWindows, EnterInTheLastFieldSendsTheForm) {
    Form f;
    f.username = "enterkid";
    ASSERT_NO_FATAL_FAILURE(OpenAndFill("StudentButton", f));
    ASSERT_TRUE(ui.Click("Canvas/RegistrationWindow/Password"));
    ui.PressKey(engine::input::KeyCode::Return);
    ASSERT_TRUE(WaitForServed(h, [] { return ZeltorLib::User().HasData(); }));
    EXPECT_EQ(StoredGroup("enterkid"), "student");
}

TEST_F(SignUpWindows, BackButtonsWalkTheRoadBackAndKeepOrDropTheRole) {
    ASSERT_NO_FATAL_FAILURE(OpenForm("TeacherButton"));
    ASSERT_TRUE(ui.Type("Canvas/RegistrationWindow/FirstName", "Ana"));
    // Back to the role window: the role is kept and a change to parent keeps the form.
    ASSERT_TRUE(ui.Click("Canvas/RegistrationWindow/BackButton"));
    ASSERT_TRUE(Active(db().RoleRegistrationWindow));
    EXPECT_EQ(roles()->selectedRole, RoleRegistrationPanel::Role::Teacher);
    EXPECT_TRUE(roles()->nextButton->interactable());
    ASSERT_TRUE(ui.Click("Canvas/RoleRegistrationWindow/ParentButton"));
    EXPECT_EQ(form()->firstName->text(), "Ana");
    // A change to student empties it (the student form has no picture).
    ASSERT_TRUE(ui.Click("Canvas/RoleRegistrationWindow/StudentButton"));
    EXPECT_EQ(form()->firstName->text(), "");
    ASSERT_TRUE(ui.Click("Canvas/RoleRegistrationWindow/NextButton"));
    EXPECT_EQ(form()->profilePicture->sprite(), form()->defaultStudentPicture);
    ASSERT_TRUE(ui.Type("Canvas/RegistrationWindow/FirstName", "Kid"));
    ASSERT_TRUE(ui.Click("Canvas/RegistrationWindow/BackButton"));
    // From student to teacher empties it too; the teacher's form shows the default picture.
    ASSERT_TRUE(ui.Click("Canvas/RoleRegistrationWindow/TeacherButton"));
    EXPECT_EQ(form()->firstName->text(), "");
    ASSERT_TRUE(ui.Click("Canvas/RoleRegistrationWindow/NextButton"));
    EXPECT_EQ(form()->profilePicture->sprite(), form()->defaultPicture);
    ASSERT_TRUE(ui.Type("Canvas/RegistrationWindow/FirstName", "Eva"));
    ASSERT_TRUE(ui.Click("Canvas/RegistrationWindow/BackButton"));
    // The role window's back goes to the start window and forgets the role and the form.
    ASSERT_TRUE(ui.Click("Canvas/RoleRegistrationWindow/BackButton"));
    EXPECT_TRUE(Active(db().Start));
    EXPECT_EQ(roles()->selectedRole, RoleRegistrationPanel::Role::None);
    EXPECT_EQ(form()->firstName->text(), "");
    ASSERT_TRUE(ui.Click("Canvas/StartWindow/SignUpButton"));
    EXPECT_FALSE(roles()->nextButton->interactable());
}

TEST_F(SignUpWindows, TheChosenRoleStaysSelectedAfterATapElsewhere) {
    ASSERT_TRUE(ui.Click("Canvas/StartWindow/SignUpButton"));
    ASSERT_TRUE(ui.Click("Canvas/RoleRegistrationWindow/ParentButton"));
    auto* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->currentSelectedGameObject(), roles()->parentButton->gameObject());
    ui.ClickAt(engine::Vector2(270.0f, 960.0f - 604.0f));  // empty space above the next button
    h.StepFrame();
    EXPECT_EQ(events->currentSelectedGameObject(), roles()->parentButton->gameObject());
}

TEST_F(SignUpWindows, RefusalsShowALocalizedMessageAndNeverTheRawReply) {
    struct Case {
        int status;
        std::string body;
        const char* shown;
    };
    const Case cases[] = {
        {0, "", "That user name is taken. Please choose another one."},
        {400,
         R"({"message":"This field is not in the object: group_id. UsersGroup matching query does not exist."})",
         "That kind of account cannot be created."},
        {500, R"({"detail":"Traceback: db row 42 for ana@example.com"})",
         "Your account could not be created. Please check your details and try again."},
    };
    h.ExpectLog(engine::LogLevel::Error, "api/users_register/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        if (c.status != 0) {
            zeltor::service::FaultRule rule;
            rule.path = "api/users_register/";
            rule.status = c.status;
            rule.body = c.body;
            rule.times = 1;
            server.faults().Add(rule);
        }
        std::string taken, password;
        ASSERT_TRUE(zeltor_test::SeededAccount("teacher", &taken, &password));
        Form f;
        f.username = c.status == 0 ? taken : "fresh" + std::to_string(c.status);
        ASSERT_NO_FATAL_FAILURE(OpenForm("TeacherButton"));
        ASSERT_NO_FATAL_FAILURE(Fill(f));
        ASSERT_TRUE(ui.Click("Canvas/RegistrationWindow/RegisterButton"));
        ASSERT_TRUE(WaitForServed(h, [&] { return PopupText(db().ErrorPopup) == c.shown; }))
            << PopupText(db().ErrorPopup);
        EXPECT_FALSE(Active(db().LoadingWidget));
        EXPECT_FALSE(ZeltorLib::User().HasData());
        EXPECT_TRUE(Active(db().RegistrationWindow)) << "the form stays for another try";
        EXPECT_EQ(form()->username->text(), f.username);
        db().ErrorPopup->SetActive(false);
        ASSERT_TRUE(ui.Click("Canvas/RegistrationWindow/BackButton"));
        ASSERT_TRUE(ui.Click("Canvas/RoleRegistrationWindow/BackButton"));
    }
}

}  // namespace

namespace {

struct PictureCase {
    const char* button;
    const char* lineKey;
    bool offersPicture;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.button; }

class SignUpPictureOfEachRole : public SignUpWindows, public ::testing::WithParamInterface<PictureCase> {};

// The form says which account it makes; all but the student may take a picture, and the
// over-18 box starts clear.
TEST_P(SignUpPictureOfEachRole, TheFormNamesTheRoleAndOffersThePictureButAStudents) {
    const PictureCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenForm(c.button));
    auto* line = engine::GameObject::Find("Canvas/RegistrationWindow/RoleLine")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(line->text(), LocalizationManger::Localize(c.lineKey));
    EXPECT_EQ(Active(form()->profilePictureImporterPanel->imageButtonsGroup), c.offersPicture);
    // Nobody is signed in yet: the graphics bank, which the service lends to signed-in
    // users only, is not offered.
    EXPECT_FALSE(form()->profilePictureImporterPanel->graphicsBankButton->gameObject()->activeSelf());
    EXPECT_FALSE(form()->over18->isOn());
    ASSERT_TRUE(ui.Click("Canvas/RegistrationWindow/Over18"));
    EXPECT_TRUE(form()->over18->isOn());
}

INSTANTIATE_TEST_SUITE_P(SignUpWindows, SignUpPictureOfEachRole,
                         ::testing::Values(PictureCase{"StudentButton", "register_creating_student", false},
                                           PictureCase{"ParentButton", "register_creating_parent", true},
                                           PictureCase{"TeacherButton", "register_creating_teacher", true},
                                           PictureCase{"PrincipalButton", "register_creating_principal", true}),
                         [](const auto& row) { return std::string(row.param.button); });

TEST_F(SignUpWindows, AParentsCameraPictureIsSentAndStaysWhileTheFormIsShownAgain) {
    Form f;
    f.username = "foto.madre";
    ASSERT_NO_FATAL_FAILURE(OpenAndFill("ParentButton", f));
    const auto before = form()->profilePicture->sprite();
    ASSERT_TRUE(ui.Click("Canvas/RegistrationWindow/PictureButtons/CameraButton"));
    ASSERT_EQ(platform.imagePicker->cameraPicks(), 1);
    platform.imagePicker->InjectPicture(engine::media::Texture2D::Create(48, 48));
    ASSERT_TRUE(WaitForServed(h, [&] { return form()->profilePicture->sprite() != before; }, 50));
    const auto picked = form()->profilePicture->sprite();
    // The form shown again (as after the graphics bank) keeps the picked picture.
    form()->Initialize();
    EXPECT_EQ(form()->profilePicture->sprite(), picked);
    const std::string expected = ZeltorKorvo::Base64Encoder::EncodeTexture(picked->texture().get());
    EXPECT_EQ(form()->BuildRecord().imageInfo.value_or(""), expected);
    ASSERT_TRUE(ui.Click("Canvas/RegistrationWindow/RegisterButton"));
    ASSERT_TRUE(WaitForServed(h, [] { return Active(ZeltorLib::UIDatabase()->GameSelectionWindow); }));
    bool avatar = false;
    EXPECT_EQ(StoredGroup("foto.madre", &avatar), "parent");
    EXPECT_TRUE(avatar);
    // A new form (after the sign-up) starts from the default picture again.
    ZeltorLib::Instance().Logout();
    db().NotificationPopup->SetActive(false);
    ZeltorLibUI::WindowManager->ChangeTo(db().Start.Get());
    ASSERT_NO_FATAL_FAILURE(OpenForm("ParentButton"));
    EXPECT_EQ(form()->profilePicture->sprite(), form()->defaultPicture);
}

}  // namespace
