/*
 * Builds the sign-up windows under the given canvas in code: the role choice, the registration
 * form and the guest's prompt. Each builder makes a hidden object, adds the component that runs
 * it, creates the widgets and stores them in that component's fields, connects the clicks, and
 * finally records the object in the UI database for others to find. Build reads the hub's services
 * once and passes them to the two windows that use them.
 */
#include "src/accounts/sign_up_windows_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/toggle.h"
#include "src/ui/avatar_sprite.h"
#include "src/accounts/force_login_popup.h"
#include "src/accounts/guest_signup_login_prompt.h"
#include "src/accounts/registration_window.h"
#include "src/accounts/role_registration_panel.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database.h"
#include "src/ui/popup_layout.h"
#include "src/ui/profile_picture_importer_panel.h"
#include "src/ui/ui_layout.h"
#include "src/ui/window_ui_services.h"

namespace ZeltorKorvo::Panels {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;
using UI::UiLayout;

// Gives a window that fills the canvas and starts hidden, so that it can be filled and wired
// before it is first shown.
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

// "I am over 18", off until ticked.
engine::ui::Toggle* Over18Toggle(Transform* parent, float y) {
    auto* toggle = UiLayout::CheckToggle("Over18", parent, UiLayout::kMargin, y, UiLayout::kControlWidth, "register_over_18");
    // Sets the starting state without raising the change event, as this is no choice of the
    // user's.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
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
    // No role is chosen in a fresh window, so there is nothing to go on with yet.
    w->nextButton->SetInteractable(false);
    w->backButton = UiLayout::MakeButton("BackButton", t, 840.0f, "back", UiLayout::kSecondary);
    // The listeners are bound to a reference to the panel. They hang on the panel's own next and
    // back events, not directly on the buttons made above.
    Ref<RoleRegistrationPanel> self(w);
    w->onNextButtonClick.AddPersistentListener(self, &RoleRegistrationPanel::OnNextButtonClicked);
    w->onBackButtonClick.AddPersistentListener(self, &RoleRegistrationPanel::OnBackButtonClicked);
    db.RoleRegistrationWindow = go;
}

void BuildRegistrationWindow(Transform* canvas, UI::UIDatabase& db, const UI::WindowUIServices& services) {
    GameObject* go = WindowObject("RegistrationWindow", canvas);
    auto* w = go->AddComponent<RegistrationWindow>();
    // The form's service and user come from the hub's set, so they must be in place there before
    // the windows are built.
    w->webService = services.service;
    w->user = services.user;
    Transform* t = go->transform();
    UiLayout::Label("Title", t, 16.0f, 50.0f, "register_title", 34, TextAnchor::MiddleCenter, Color::White());
    // The key is empty because the line depends on the chosen role and is not known while
    // building.
    w->roleText = UiLayout::Label("RoleLine", t, 68.0f, 36.0f, "", 22, TextAnchor::MiddleCenter, Color::White());
    // One line in either language: a longer role line takes a smaller size.
    w->roleText->resizeTextForBestFit = true;
    // The upper limit equals the label's normal size of 22, so fitting can shrink the line down to
    // 18 but not enlarge it.
    w->roleText->resizeTextMinSize = 18;
    w->roleText->resizeTextMaxSize = 22;
    constexpr float kPicture = 100.0f;
    constexpr float kPictureY = 110.0f;
    auto* picture = UiLayout::Place("ProfilePicture", t, UiLayout::kMargin, kPictureY, kPicture, kPicture);
    w->profilePicture = picture->gameObject()->AddComponent<engine::ui::Image>();
    // The picture is for display and takes no taps; the buttons beside it do that.
    w->profilePicture->raycastTarget = false;
    w->profilePicture->preserveAspect = true;
    // Two stand-by pictures in different colours, a general one and one for students. The form
    // starts with the general one, as no role is known yet.
    w->defaultPicture = AvatarSprite::Make("defaultProfilePicture", engine::Color32(242, 140, 40, 255));
    w->defaultStudentPicture = AvatarSprite::Make("defaultStudentPicture", engine::Color32(46, 160, 90, 255));
    w->profilePicture->SetSprite(w->defaultPicture);
    // Camera and gallery beside the picture, the graphics bank under them.
    auto* panel = picture->gameObject()->AddComponent<ProfilePictureImporterPanel>();
    panel->webAPI = services.webAPI;
    panel->uiDatabase = &db;
    panel->targetImage = w->profilePicture;
    panel->defaultSprite = w->defaultPicture;
    panel->fitPicture = false;
    // The buttons start 16 to the right of the picture and run to the right margin, so their width
    // follows from the window's width and needs no number of its own.
    constexpr float kButtonsX = UiLayout::kMargin + kPicture + 16.0f;
    constexpr float kButtonsW = UiLayout::kWidth - UiLayout::kMargin - kButtonsX;
    constexpr float kButtonH = 46.0f;
    auto* buttons = UiLayout::Place("PictureButtons", t, kButtonsX, kPictureY, kButtonsW, kPicture);
    // Two halves with a gap of 8 between them fill the row exactly: half + 8 + half = kButtonsW.
    const float half = (kButtonsW - 8.0f) / 2;
    panel->cameraButton = UI::PopupLayout::MakeButton("CameraButton", buttons, 0.0f, 0.0f, half, kButtonH,
                                                      "camera_button", UiLayout::kSecondary);
    panel->galleryButton = UI::PopupLayout::MakeButton("GalleryButton", buttons, half + 8.0f, 0.0f, half, kButtonH,
                                                       "gallery_button", UiLayout::kSecondary);
    // The lower row starts at 100 - 46 = 54, which leaves 8 under the upper row and ends level
    // with the picture's lower edge.
    panel->graphicsBankButton = UI::PopupLayout::MakeButton("GraphicsBankButton", buttons, 0.0f, kPicture - kButtonH,
                                                            kButtonsW, kButtonH, "graphics_bank_button",
                                                            UiLayout::kSecondary);
    // The three buttons share one parent, so the importer can handle them as a group.
    panel->imageButtonsGroup = buttons->gameObject();
    w->profilePictureImporterPanel = panel;
    // The picture ends at 110 + 100 = 210, so the fields begin 12 below it. With a step of 80 they
    // stand at 222, 302, 382, 462 and 542; a new field or a larger step also moves the tick box
    // and must stay clear of the register button at 716.
    constexpr float kFieldsTop = 222.0f;
    constexpr float kFieldStep = 80.0f;
    w->firstName = UiLayout::MakeInput("FirstName", t, kFieldsTop, "register_first_name", false);
    w->lastName = UiLayout::MakeInput("LastName", t, kFieldsTop + kFieldStep, "register_last_name", false);
    w->email = UiLayout::MakeInput("Email", t, kFieldsTop + 2 * kFieldStep, "forgot_password_email", false);
    w->username = UiLayout::MakeInput("Username", t, kFieldsTop + 3 * kFieldStep, "login_username", false);
    w->password = UiLayout::MakeInput("Password", t, kFieldsTop + 4 * kFieldStep, "login_password", true);
    // Stands in the sixth place, 2 lower than a field would: 222 + 400 + 2 = 624.
    w->over18 = Over18Toggle(t, kFieldsTop + 5 * kFieldStep + 2.0f);
    w->registerButton = UiLayout::MakeButton("RegisterButton", t, 716.0f, "register_button", UiLayout::kPrimary);
    w->backButton = UiLayout::MakeButton("BackButton", t, 860.0f, "back", UiLayout::kSecondary);
    Ref<RegistrationWindow> self(w);
    w->onRegisterButtonClick.AddPersistentListener(self, &RegistrationWindow::OnRegister);
    w->onBackButtonClick.AddPersistentListener(self, &RegistrationWindow::OnBackButtonClicked);
    db.RegistrationWindow = go;
}

// The guest's prompt: a dimmer over everything and a card that offers to log in, to sign
// up, or to close it.
void BuildGuestPrompt(Transform* canvas, UI::UIDatabase& db, const UI::WindowUIServices& services) {
    auto* rt = UiLayout::Fill("GuestPopup", canvas);
    GameObject* go = rt->gameObject();
    go->SetActive(false);
    UiLayout::Panel("Dimmer", rt, Color(0.0f, 0.0f, 0.0f, 0.6f));
    // With 30 on the left and 60 taken off the width, the card keeps equal side margins.
    auto* card = UiLayout::Place("Card", rt, 30.0f, 250.0f, UiLayout::kWidth - 60.0f, 440.0f);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    // The card's width less 30 of padding on each side. The message and the buttons both use it,
    // so their edges line up.
    constexpr float inner = UiLayout::kWidth - 60.0f - 2 * 30.0f;
    auto* message = UiLayout::AddText(UiLayout::Place("Message", card, 30.0f, 24.0f, inner, 110.0f),
                                      "guest_prompt_message", 26, TextAnchor::MiddleCenter, UiLayout::kDark);
    // The text component carries the key as well, so it must match the one given to AddText above.
    message->gameObject()->AddComponent<LocalizedText>()->key = "guest_prompt_message";
    auto* popup = go->AddComponent<ForceLoginPopup>();
    popup->hub = services.hub;
    Ref<ForceLoginPopup> self(popup);
    auto* login = UiLayout::MakeButton("LoginButton", card, 150.0f, "start_login", UiLayout::kPrimary);
    auto* signUp = UiLayout::MakeButton("SignUpButton", card, 238.0f, "start_signup", UiLayout::kSecondary);
    auto* close = UiLayout::MakeButton("CloseButton", card, 326.0f, "close", Color(0.32f, 0.34f, 0.4f, 1.0f));
    // MakeButton places its buttons for a full-width window, not for a card. Each is given the
    // card's inner width and a left edge of 30, while the y it was made with stays: 150, 238 and
    // 326, a step of 88.
    for (auto* button : {login, signUp, close}) {
        auto* face = engine::ui::RectTransform::Cast(button->transform());
        face->SetSizeDelta(engine::Vector2(inner, UiLayout::kControlHeight));
        face->SetAnchoredPosition(engine::Vector2(30.0f, face->anchoredPosition().y));
    }
    login->onClick.AddPersistentListener(self, &ForceLoginPopup::Login);
    signUp->onClick.AddPersistentListener(self, &ForceLoginPopup::Register);
    close->onClick.AddPersistentListener(self, &ForceLoginPopup::Close);
    db.GuestPopup = go;
    // The prompt lives on an object of its own outside the popup, so hiding the popup does not
    // switch off the component that holds it.
    auto* prompt = GameObject::Create("GuestSignupLoginPrompt")->AddComponent<GuestSignupLoginPrompt>();
    prompt->dimmerWithForcedPrompt = go;
}

}  // namespace

// Call it with the hub's services already set up, as they are read here and copied into the
// windows. Building again would create a second set of objects and point the database at the new
// ones.
void SignUpWindowsBuilder::Build(Transform* canvas, UI::UIDatabase& db) {
    const UI::WindowUIServices services = UI::WindowUIServices::FromHub();
    BuildRoleWindow(canvas, db);
    BuildRegistrationWindow(canvas, db, services);
    BuildGuestPrompt(canvas, db, services);
}

}  // namespace ZeltorKorvo::Panels
