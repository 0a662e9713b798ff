#include "src/accounts/sign_up_windows_builder.h"

#include "engine/core/game_object.h"
#include "src/accounts/avatar_sprite.h"
#include "src/accounts/force_login_popup.h"
#include "src/accounts/guest_signup_login_prompt.h"
#include "src/accounts/registration_window.h"
#include "src/accounts/role_registration_panel.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Panels {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;
using UI::UiLayout;

GameObject* WindowObject(const std::string& name, Transform* canvas) {
    auto* rt = UiLayout::Fill(name, canvas);
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

// The chosen role keeps a warm highlight over its light face.
engine::ui::Button* RoleButton(const std::string& name, Transform* parent, float y, const std::string& key) {
    auto* button = UiLayout::MakeButton(name, parent, y, key, UiLayout::kNeutral, UiLayout::kDark);
    button->colors.selectedColor = Color(1.0f, 0.82f, 0.3f, 1.0f);
    return button;
}

void BuildRoleWindow(Transform* canvas, UI::UIDatabase& db) {
    GameObject* go = WindowObject("RoleRegistrationWindow", canvas);
    auto* w = go->AddComponent<RoleRegistrationPanel>();
    Transform* t = go->transform();
    UiLayout::Label("Title", t, 70.0f, 70.0f, "role_title", 36, TextAnchor::MiddleCenter, Color::White());
    UiLayout::Label("Hint", t, 150.0f, 44.0f, "role_hint", 24, TextAnchor::MiddleCenter, Color::White());
    w->studentButton = RoleButton("StudentButton", t, 220.0f, "role_student");
    w->parentButton = RoleButton("ParentButton", t, 312.0f, "role_parent");
    w->teacherButton = RoleButton("TeacherButton", t, 404.0f, "role_teacher");
    w->principalButton = RoleButton("PrincipalButton", t, 496.0f, "role_principal");
    w->nextButton = UiLayout::MakeButton("NextButton", t, 640.0f, "next", UiLayout::kPrimary);
    w->nextButton->SetInteractable(false);
    w->backButton = UiLayout::MakeButton("BackButton", t, 840.0f, "back", UiLayout::kSecondary);
    Ref<RoleRegistrationPanel> self(w);
    w->onNextButtonClick.AddPersistentListener(self, &RoleRegistrationPanel::OnNextButtonClicked);
    w->onBackButtonClick.AddPersistentListener(self, &RoleRegistrationPanel::OnBackButtonClicked);
    db.RoleRegistrationWindow = go;
}

void BuildRegistrationWindow(Transform* canvas, UI::UIDatabase& db) {
    GameObject* go = WindowObject("RegistrationWindow", canvas);
    auto* w = go->AddComponent<RegistrationWindow>();
    Transform* t = go->transform();
    UiLayout::Label("Title", t, 30.0f, 60.0f, "register_title", 34, TextAnchor::MiddleCenter, Color::White());
    auto* picture = UiLayout::Place("ProfilePicture", t, (UiLayout::kWidth - 120.0f) / 2, 100.0f, 120.0f, 120.0f);
    w->profilePicture = picture->gameObject()->AddComponent<engine::ui::Image>();
    w->profilePicture->raycastTarget = false;
    w->defaultPicture = AvatarSprite::Make("defaultProfilePicture", engine::Color32(242, 140, 40, 255));
    w->defaultStudentPicture = AvatarSprite::Make("defaultStudentPicture", engine::Color32(46, 160, 90, 255));
    w->firstName = UiLayout::MakeInput("FirstName", t, 240.0f, "register_first_name", false);
    w->lastName = UiLayout::MakeInput("LastName", t, 328.0f, "register_last_name", false);
    w->email = UiLayout::MakeInput("Email", t, 416.0f, "forgot_password_email", false);
    w->username = UiLayout::MakeInput("Username", t, 504.0f, "login_username", false);
    w->password = UiLayout::MakeInput("Password", t, 592.0f, "login_password", true);
    w->registerButton = UiLayout::MakeButton("RegisterButton", t, 700.0f, "register_button", UiLayout::kPrimary);
    w->backButton = UiLayout::MakeButton("BackButton", t, 840.0f, "back", UiLayout::kSecondary);
    Ref<RegistrationWindow> self(w);
    w->onRegisterButtonClick.AddPersistentListener(self, &RegistrationWindow::OnRegister);
    w->onBackButtonClick.AddPersistentListener(self, &RegistrationWindow::OnBackButtonClicked);
    db.RegistrationWindow = go;
}

// The guest's prompt: a dimmer over everything and a card that offers to log in, to sign
// up, or to close it.
void BuildGuestPrompt(Transform* canvas, UI::UIDatabase& db) {
    auto* rt = UiLayout::Fill("GuestPopup", canvas);
    GameObject* go = rt->gameObject();
    go->SetActive(false);
    UiLayout::Panel("Dimmer", rt, Color(0.0f, 0.0f, 0.0f, 0.6f));
    auto* card = UiLayout::Place("Card", rt, 30.0f, 250.0f, UiLayout::kWidth - 60.0f, 440.0f);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    constexpr float inner = UiLayout::kWidth - 60.0f - 2 * 30.0f;
    auto* message = UiLayout::AddText(UiLayout::Place("Message", card, 30.0f, 24.0f, inner, 110.0f),
                                      "guest_prompt_message", 26, TextAnchor::MiddleCenter, UiLayout::kDark);
    message->gameObject()->AddComponent<LocalizedText>()->key = "guest_prompt_message";
    auto* popup = go->AddComponent<ForceLoginPopup>();
    Ref<ForceLoginPopup> self(popup);
    auto* login = UiLayout::MakeButton("LoginButton", card, 150.0f, "start_login", UiLayout::kPrimary);
    auto* signUp = UiLayout::MakeButton("SignUpButton", card, 238.0f, "start_signup", UiLayout::kSecondary);
    auto* close = UiLayout::MakeButton("CloseButton", card, 326.0f, "close", Color(0.32f, 0.34f, 0.4f, 1.0f));
    for (auto* button : {login, signUp, close}) {
        auto* face = engine::ui::RectTransform::Cast(button->transform());
        face->SetSizeDelta(engine::Vector2(inner, UiLayout::kControlHeight));
        face->SetAnchoredPosition(engine::Vector2(30.0f, face->anchoredPosition().y));
    }
    login->onClick.AddPersistentListener(self, &ForceLoginPopup::Login);
    signUp->onClick.AddPersistentListener(self, &ForceLoginPopup::Register);
    close->onClick.AddPersistentListener(self, &ForceLoginPopup::Close);
    db.GuestPopup = go;
    auto* prompt = GameObject::Create("GuestSignupLoginPrompt")->AddComponent<GuestSignupLoginPrompt>();
    prompt->dimmerWithForcedPrompt = go;
}

}  // namespace

void SignUpWindowsBuilder::Build(Transform* canvas, UI::UIDatabase& db) {
    BuildRoleWindow(canvas, db);
    BuildRegistrationWindow(canvas, db);
    BuildGuestPrompt(canvas, db);
}

}  // namespace ZeltorKorvo::Panels
