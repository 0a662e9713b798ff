/*
 * Constructs the accounts part of the menu in code. For each screen a full-size object is made
 * under the canvas, the screen component is added with the shared services, its controls are
 * created and stored in its fields, their events are bound to its methods, and the finished screen
 * is entered in the manager's list. Build runs these steps screen by screen, then adds the drawer
 * and, where needed, the message box. Vertical positions are distances from the top of the parent,
 * written as plain numbers, so moving one control means checking its neighbours too.
 */
#include "src/accounts/screens/account_screens_builder.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "src/core/localized_text.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/ui/avatar_sprite.h"
#include "src/accounts/screens/create_user.h"
#include "src/accounts/screens/edit_user_profile.h"
#include "src/accounts/screens/forgot_password_screen.h"
#include "src/accounts/screens/grade_select_screen.h"
#include "src/accounts/screens/language_widget.h"
#include "src/accounts/screens/login_screen.h"
#include "src/accounts/screens/profile_drawer_builder.h"
#include "src/accounts/screens/start_screen.h"
#include "src/ui/gradient.h"
#include "src/ui/image_picker_services.h"
#include "src/ui/image_picker_widget.h"
#include "src/ui/popup_layout.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::UiLayout;

// A screen's full-size object with the menu's blue ramp behind its controls.
GameObject* ScreenObject(const std::string& name, Transform* canvas) {
    // The background is the first child, so controls added later are drawn over it. Each caller
    // adds its own component to the returned object and hangs its controls under the same
    // transform.
    auto* rt = UiLayout::Fill(name, canvas);
    auto* ramp = UiLayout::Panel("Background", rt, Color::White());
    // The ramp covers the whole screen; as a raycast target it could take pointer events although
    // it is only decoration.
    ramp->raycastTarget = false;
    auto* gradient = ramp->gameObject()->AddComponent<ZeltorKorvo::Gradient>();
    gradient->StartColor = engine::Color32(38, 110, 196, 255);
    gradient->EndColor = engine::Color32(22, 52, 112, 255);
    return rt->gameObject();
}

// Appends without looking for an entry of the same name, so running Build twice on one manager
// would list each screen twice. The list order is the order of the calls in Build. The name is the
// routing name, such as "Login", not the object's name "LoginScreen".
void Register(ScreenManager& manager, const char* name, ZeltorScreen* screen) {
    manager.screenDataList.push_back({name, Ref<ZeltorScreen>(screen)});
}

// Heading shared by the login and forgot-password screens, 90 from the top and 70 high. The
// sign-up, profile and grade screens place their own, because their controls start at other
// heights or the text needs another size.
engine::ui::Text* Title(Transform* parent, const std::string& key) {
    return UiLayout::Label("Title", parent, 90.0f, 70.0f, key, 40, TextAnchor::MiddleCenter, Color::White());
}

// Start screen: three ways on (log in, sign up, guest) and the language choice below them. It and
// the login screen are the two that receive the routes.
void BuildStart(Transform* canvas, ScreenManager& manager, const AccountServices& services, const AccountRoutes& routes) {
    GameObject* go = ScreenObject("StartScreen", canvas);
    auto* screen = go->AddComponent<StartScreen>(services);
    screen->routes = routes;
    UiLayout::Label("Welcome", go->transform(), 250.0f, 120.0f, "start_welcome", 34, TextAnchor::MiddleCenter,
                    Color::White());
    screen->loginButton = UiLayout::MakeButton("LoginButton", go->transform(), 460.0f, "start_login", UiLayout::kPrimary);
    screen->createUserButton =
        UiLayout::MakeButton("SignUpButton", go->transform(), 552.0f, "start_signup", UiLayout::kSecondary);
    screen->guestButton = UiLayout::MakeButton("GuestButton", go->transform(), 644.0f, "start_guest",
                                               UiLayout::kNeutral, UiLayout::kDark);
    UiLayout::Label("LanguageLabel", go->transform(), 770.0f, 40.0f, "start_language", 24, TextAnchor::MiddleLeft,
                    Color::White());
    auto* languages = UiLayout::MakeDropdown("LanguageDropdown", go->transform(), 814.0f);
    // Whatever options the dropdown was made with are dropped first, so the list holds exactly the
    // two languages below. The shown value is refreshed after the list is filled, so that the
    // caption comes from the new options.
    languages->ClearOptions();
    // These are literal names, not localization keys: each language stays readable in its own
    // words whatever language is current. English has index 0 and Español index 1, so a reordering
    // changes what a stored or compared index means.
    languages->AddOptions(std::vector<std::string>{"English", "Español"});
    languages->RefreshShownValue();
    // The widget sits on the dropdown's own object. Its two fields are filled after AddComponent
    // returns, so code that runs while the component is being added cannot rely on them.
    auto* language = languages->gameObject()->AddComponent<LanguageWidget>();
    language->dropdown = languages;
    language->localization = services.localization;
    Ref<StartScreen> self(screen);
    screen->loginButton->onClick.AddPersistentListener(self, &StartScreen::OnLogin);
    screen->createUserButton->onClick.AddPersistentListener(self, &StartScreen::OnCreateUser);
    screen->guestButton->onClick.AddPersistentListener(self, &StartScreen::OnTryAsGuest);
    Register(manager, AccountScreenName::Start, screen);
}

// Login form. The screen keeps the two inputs and the login button in its fields; the
// forgot-password and back buttons are needed only here, to bind their clicks.
void BuildLogin(Transform* canvas, ScreenManager& manager, const AccountServices& services, const AccountRoutes& routes) {
    GameObject* go = ScreenObject("LoginScreen", canvas);
    auto* screen = go->AddComponent<LoginScreen>(services);
    screen->routes = routes;
    Title(go->transform(), "login_title");
    UiLayout::Label("UsernameLabel", go->transform(), 220.0f, 36.0f, "login_username", 24, TextAnchor::MiddleLeft,
                    Color::White());
    // The last argument is what sets the two inputs apart: false here for readable text, true for
    // the password.
    screen->inputUsername = UiLayout::MakeInput("Username", go->transform(), 260.0f, "login_username", false);
    UiLayout::Label("PasswordLabel", go->transform(), 350.0f, 36.0f, "login_password", 24, TextAnchor::MiddleLeft,
                    Color::White());
    screen->inputPassword = UiLayout::MakeInput("Password", go->transform(), 390.0f, "login_password", true);
    screen->loginButton = UiLayout::MakeButton("LoginButton", go->transform(), 530.0f, "login_button", UiLayout::kPrimary);
    auto* forgot = UiLayout::MakeButton("ForgotPasswordButton", go->transform(), 622.0f, "login_forgot_password",
                                        UiLayout::kNeutral, UiLayout::kDark);
    auto* back = UiLayout::MakeButton("BackButton", go->transform(), 840.0f, "back", UiLayout::kSecondary);
    Ref<LoginScreen> self(screen);
    screen->loginButton->onClick.AddPersistentListener(self, &LoginScreen::OnLogin);
    forgot->onClick.AddPersistentListener(self, &LoginScreen::OnForgotPassword);
    back->onClick.AddPersistentListener(self, &LoginScreen::OnBack);
    // Submitting the password field logs in just as the button does. The event passes the field's
    // text, which OnLogin does not take, so a small lambda drops it. The user name field has no
    // such listener.
    screen->inputPassword->onSubmit.AddPersistentListener(self, [](LoginScreen* s, const std::string&) { s->OnLogin(); });
    screen->defaultButton = screen->loginButton;
    Register(manager, AccountScreenName::Login, screen);
}

// Asks for a user name and an email. No routes are passed in; sending and going back are both left
// to the screen's own methods.
void BuildForgotPassword(Transform* canvas, ScreenManager& manager, const AccountServices& services) {
    GameObject* go = ScreenObject("ForgotPasswordScreen", canvas);
    auto* screen = go->AddComponent<ForgotPasswordScreen>(services);
    Title(go->transform(), "forgot_password_title");
    UiLayout::Label("Hint", go->transform(), 170.0f, 90.0f, "forgot_password_hint", 24, TextAnchor::MiddleCenter,
                    Color::White());
    screen->username = UiLayout::MakeInput("Username", go->transform(), 300.0f, "login_username", false);
    screen->email = UiLayout::MakeInput("Email", go->transform(), 396.0f, "forgot_password_email", false);
    auto* send =
        UiLayout::MakeButton("SubmitButton", go->transform(), 520.0f, "forgot_password_submit", UiLayout::kPrimary);
    auto* back = UiLayout::MakeButton("BackButton", go->transform(), 840.0f, "back", UiLayout::kSecondary);
    Ref<ForgotPasswordScreen> self(screen);
    send->onClick.AddPersistentListener(self, &ForgotPasswordScreen::OnSend);
    back->onClick.AddPersistentListener(self, &ForgotPasswordScreen::OnBack);
    screen->defaultButton = send;
    Register(manager, AccountScreenName::ForgotPassword, screen);
}

// A role toggle: a check box with the role's name, one of the group.
engine::ui::Toggle* RoleToggle(const std::string& name, Transform* parent, float x, float w, const std::string& key,
                               engine::ui::ToggleGroup* group) {
    // The y of 0 is relative to the parent row, which the caller has already placed at the right
    // height.
    auto* toggle = UiLayout::CheckToggle(name, parent, x, 0.0f, w, key);
    // With a group, turning one toggle on turns the others off. A null group, as the over-18 box
    // passes, leaves the toggle independent of the role choice.
    toggle->SetGroup(group);
    return toggle;
}

// The picture chooser: the picture on the left, camera and gallery beside it and the
// picture bank under those two. `none` is the picture shown while nothing is picked.
ImagePickerWidget* PictureChooser(Transform* parent, float y, std::shared_ptr<engine::media::Sprite> none,
                                  engine::ui::Image** shownOut = nullptr) {
    using ZeltorKorvo::UI::PopupLayout;
    constexpr float kPicture = 100.0f;
    // The buttons start 16 to the right of the picture, and their width is what remains up to the
    // right margin. A change to kPicture therefore moves and resizes the buttons by itself.
    constexpr float kButtonsX = UiLayout::kMargin + kPicture + 16.0f;
    constexpr float kButtonsW = UiLayout::kWidth - UiLayout::kMargin - kButtonsX;
    constexpr float kButtonH = 46.0f;
    // The row is exactly as high as the picture, and everything inside is placed relative to it,
    // so a caller moves the whole chooser with y alone.
    auto* row = UiLayout::Place("ImageWidget", parent, 0.0f, y, UiLayout::kWidth, kPicture);
    auto* frame = UiLayout::Place("Picture", row, UiLayout::kMargin, 0.0f, kPicture, kPicture);
    auto* shown = frame->gameObject()->AddComponent<engine::ui::Image>();
    shown->preserveAspect = true;
    shown->raycastTarget = false;
    shown->SetSprite(none);
    // Handed out for the profile screen, which lays the current avatar beneath this image. The
    // sign-up form leaves the argument out.
    if (shownOut != nullptr) *shownOut = shown;
    auto* buttons = UiLayout::Place("PictureButtons", row, kButtonsX, 0.0f, kButtonsW, kPicture);
    auto* widget = row->gameObject()->AddComponent<ImagePickerWidget>();
    // The widget gets its picker services here, before its fields are filled and before a caller
    // can open the screen.
    widget->Use(ImagePickerServices::FromRegistry());
    widget->selectedImage = shown;
    // The same sprite is both the one shown and the default, so the chooser starts in the state
    // that means no picture has been picked.
    widget->defaultSprite = none;
    // The object that holds all three buttons, so they can be handled as one group apart from the
    // picture.
    widget->imageButtonsGroup = buttons->gameObject();
    // Two halves and the gap of 8 add up to kButtonsW, so the upper pair ends flush with the wide
    // button below.
    const float half = (kButtonsW - 8.0f) / 2;
    widget->cameraButton = PopupLayout::MakeButton("CameraButton", buttons, 0.0f, 0.0f, half, kButtonH, "camera_button",
                                                   UiLayout::kSecondary);
    widget->galleryButton = PopupLayout::MakeButton("GalleryButton", buttons, half + 8.0f, 0.0f, half, kButtonH,
                                                    "gallery_button", UiLayout::kSecondary);
    // Placed from the bottom edge: 100 - 46 = 54, which leaves 54 - 46 = 8 between the rows, the
    // same gap as between the upper two buttons.
    widget->graphicsBankButton = PopupLayout::MakeButton("GraphicsBankButton", buttons, 0.0f, kPicture - kButtonH,
                                                         kButtonsW, kButtonH, "graphics_bank_button", UiLayout::kSecondary);
    return widget;
}

// Sign-up form, from top to bottom: title, picture chooser, five inputs, role toggles, role line,
// over-18 box and the two buttons. It is the fullest of the screens, hence the smaller title and
// the tighter spacing.
void BuildCreateUser(Transform* canvas, ScreenManager& manager, const AccountServices& services) {
    GameObject* go = ScreenObject("CreateUserScreen", canvas);
    // Hidden from the start: its picture chooser asks whether the service answers only
    // when someone opens the form.
    go->SetActive(false);
    auto* screen = go->AddComponent<CreateUser>(services);
    UiLayout::Label("Title", go->transform(), 14.0f, 50.0f, "register_title", 32, TextAnchor::MiddleCenter,
                    Color::White());
    screen->imageWidget = PictureChooser(go->transform(), 72.0f,
                                         ZeltorKorvo::AvatarSprite::Make("defaultProfilePicture",
                                                                                 engine::Color32(242, 140, 40, 255)));
    // The chooser takes 72 to 172, so the fields begin 14 below it. With a step of 80 they stand
    // at 186, 266, 346, 426 and 506, and the role row follows at 590. A sixth field would land on
    // that row.
    constexpr float kFieldsTop = 186.0f;
    constexpr float kFieldStep = 80.0f;
    screen->firstName = UiLayout::MakeInput("FirstName", go->transform(), kFieldsTop, "register_first_name", false);
    screen->lastName = UiLayout::MakeInput("LastName", go->transform(), kFieldsTop + kFieldStep, "register_last_name", false);
    screen->userName =
        UiLayout::MakeInput("Username", go->transform(), kFieldsTop + 2 * kFieldStep, "register_username", false);
    screen->password = UiLayout::MakeInput("Password", go->transform(), kFieldsTop + 3 * kFieldStep, "login_password", true);
    screen->email = UiLayout::MakeInput("Email", go->transform(), kFieldsTop + 4 * kFieldStep, "register_email", false);
    auto* roles = UiLayout::Place("Roles", go->transform(), 0.0f, 590.0f, UiLayout::kWidth, UiLayout::kControlHeight);
    // The group lives on the row that holds both toggles and is what the screen asks for the
    // chosen role.
    auto* group = roles->gameObject()->AddComponent<engine::ui::ToggleGroup>();
    constexpr float kGap = 20.0f;
    // Two toggles and the gap fill the control width: the second starts at margin + half + 20 and
    // ends at margin + kControlWidth, in line with the inputs above.
    const float half = (UiLayout::kControlWidth - kGap) / 2;
    auto* teacher = RoleToggle("ToggleTeacher", roles, UiLayout::kMargin, half, "role_teacher", group);
    // The object name is part of the logic: CreateUser::SelectedRole recognises the parent role by
    // the name "ToggleParent". Renaming it here alone would turn every parent sign-up into a
    // teacher one.
    RoleToggle("ToggleParent", roles, UiLayout::kMargin + half + kGap, half, "role_parent", group);
    // Sets the starting choice without raising the change event. CreateUser turns the same toggle
    // on again through defaultRoleToggle each time the form is reset.
    teacher->SetIsOnWithoutNotify(true);
    screen->userGroup = group;
    screen->defaultRoleToggle = teacher;
    // Filled by the screen with the role the form creates.
    screen->roleText = UiLayout::Label("RoleLine", go->transform(), 664.0f, 36.0f, "", 22, TextAnchor::MiddleCenter,
                                       Color::White());
    // One line in either language: a longer role line takes a smaller size.
    screen->roleText->resizeTextForBestFit = true;
    screen->roleText->resizeTextMinSize = 18;
    screen->roleText->resizeTextMaxSize = 22;
    auto* adult = UiLayout::Place("Over18", go->transform(), 0.0f, 704.0f, UiLayout::kWidth, UiLayout::kControlHeight);
    screen->over18 = RoleToggle("Over18Toggle", adult, UiLayout::kMargin, UiLayout::kControlWidth, "register_over_18", nullptr);
    screen->createUserButton =
        UiLayout::MakeButton("CreateUserButton", go->transform(), 786.0f, "register_button", UiLayout::kPrimary);
    // The form starts empty, so the button starts disabled; CreateUser::Update enables it once all
    // five inputs hold text.
    screen->createUserButton->SetInteractable(false);
    auto* back = UiLayout::MakeButton("BackButton", go->transform(), 872.0f, "back", UiLayout::kSecondary);
    Ref<CreateUser> self(screen);
    screen->createUserButton->onClick.AddPersistentListener(self, &CreateUser::OnCreateUser);
    back->onClick.AddPersistentListener(self, &CreateUser::OnBack);
    screen->defaultButton = screen->createUserButton;
    Register(manager, AccountScreenName::CreateUser, screen);
}

// Profile editing: the sign-up form's chooser and name fields again, without password and role,
// and with the present avatar shown behind the chooser.
void BuildEditUser(Transform* canvas, ScreenManager& manager, const AccountServices& services) {
    GameObject* go = ScreenObject("EditUserScreen", canvas);
    // Hidden before the components are added, as in the sign-up form, so that the picture chooser
    // waits with its question to the service until the screen is opened.
    go->SetActive(false);
    auto* screen = go->AddComponent<EditUserProfile>(services);
    UiLayout::Label("Title", go->transform(), 30.0f, 60.0f, "profile_edit", 40, TextAnchor::MiddleCenter, Color::White());
    // The avatar shows under the picture chooser's frame, which stays clear until a new
    // picture is picked.
    engine::ui::Image* picked = nullptr;
    // The "nothing picked" sprite has alpha 0. An opaque default would cover the avatar placed
    // behind it.
    screen->imageSelecter = PictureChooser(go->transform(), 106.0f,
                                           UiLayout::SolidSprite(Color(0.0f, 0.0f, 0.0f, 0.0f), "NoNewPicture"), &picked);
    // The parent of the picked image is the chooser's row, so both pictures share one coordinate
    // space. The margin and the 100 by 100 size repeat the frame's placement in PictureChooser;
    // change them together or the avatar will show around the edges of a new picture.
    auto* avatar = UiLayout::Place("PictureDisplay", picked->transform()->parent(), UiLayout::kMargin, 0.0f, 100.0f, 100.0f);
    // The avatar is created after the frame and would be drawn over it; as first sibling it goes
    // behind.
    avatar->SetAsFirstSibling();
    screen->pictureDisplay = avatar->gameObject()->AddComponent<engine::ui::Image>();
    screen->pictureDisplay->preserveAspect = true;
    screen->pictureDisplay->raycastTarget = false;
    // Fields here step by 86: 230, 316, 402 and 488, beginning 24 below the chooser, which ends at
    // 206.
    screen->firstNameField = UiLayout::MakeInput("FirstName", go->transform(), 230.0f, "register_first_name", false);
    screen->LastNameField = UiLayout::MakeInput("LastName", go->transform(), 316.0f, "register_last_name", false);
    screen->usernameField = UiLayout::MakeInput("Username", go->transform(), 402.0f, "register_username", false);
    // The user name is shown, not changed.
    screen->usernameField->SetInteractable(false);
    screen->emailField = UiLayout::MakeInput("Email", go->transform(), 488.0f, "register_email", false);
    screen->updateButton =
        UiLayout::MakeButton("UpdateButton", go->transform(), 600.0f, "profile_update", UiLayout::kPrimary);
    auto* back = UiLayout::MakeButton("BackButton", go->transform(), 840.0f, "back", UiLayout::kSecondary);
    Ref<EditUserProfile> self(screen);
    screen->updateButton->onClick.AddPersistentListener(self, &EditUserProfile::OnUpdate);
    back->onClick.AddPersistentListener(self, &EditUserProfile::OnBack);
    screen->defaultButton = screen->updateButton;
    Register(manager, AccountScreenName::EditUser, screen);
}

// Localization key of a screen grade's button.
std::string GradeKey(int grade) {
    // Two grades have keys of their own and the rest append their number: -1 gives
    // "grade_button_prek", 0 gives "grade_button_k" and 5 gives "grade_button_5". A new grade
    // needs a matching key in the localization data.
    if (grade == -1) return "grade_button_prek";
    if (grade == 0) return "grade_button_k";
    return "grade_button_" + std::to_string(grade);
}

// Grade choice: fourteen buttons in two columns, a ring for marking the selected one, and Continue
// and Back below the grid.
void BuildGradeSelect(Transform* canvas, ScreenManager& manager, const AccountServices& services) {
    GameObject* go = ScreenObject("GradeSelectScreen", canvas);
    auto* screen = go->AddComponent<GradeSelectScreen>(services);
    UiLayout::Label("Title", go->transform(), 70.0f, 90.0f, "grade_select_title", 34, TextAnchor::MiddleCenter,
                    Color::White());
    Ref<GradeSelectScreen> self(screen);
    constexpr float kColumnWidth = 215.0f;
    constexpr float kRowHeight = 64.0f;
    constexpr float kTop = 190.0f;
    constexpr float kStep = 78.0f;
    // The grades run from -1 to 12, and adding 1 turns them into grid indexes 0 to 13.
    for (int grade = -1; grade <= 12; ++grade) {
        const int index = grade + 1;
        // An even index goes to the left column and an odd one to the right, whose offset makes it
        // end at the right edge of the control area. Grade 5 has index 6: left column, row 3, y =
        // 190 + 3 * 78 = 424. Grade 12 has index 13: right column, row 6, y = 658, ending at 722,
        // above Continue at 752.
        const float x = UiLayout::kMargin + static_cast<float>(index % 2) * (UiLayout::kControlWidth - kColumnWidth);
        const float y = kTop + static_cast<float>(index / 2) * kStep;
        auto* button = UiLayout::MakeButton("Grade" + std::to_string(grade), go->transform(), y, GradeKey(grade),
                                            UiLayout::kNeutral, UiLayout::kDark);
        // MakeButton takes no x or width, so the grid cell is set on the rectangle afterwards. The
        // anchored y is negated because it grows upward while the layout's y counts down from the
        // top.
        auto* rect = engine::ui::RectTransform::Cast(button->transform());
        rect->SetSizeDelta(Vector2(kColumnWidth, kRowHeight));
        rect->SetAnchoredPosition(Vector2(x, -y));
        // The grade is captured by value: the click comes long after the loop variable is gone,
        // and each button must keep its own number.
        button->onClick.AddPersistentListener(self, [grade](GradeSelectScreen* s) { s->OnGradeSelected(grade); });
        // The button is stored with its grade, so the screen can find the button for a grade
        // without working from list positions.
        screen->gradeButtons.push_back({grade, Ref<engine::ui::Button>(button)});
    }
    // The ring is 227 by 76, which is 12 more than a button each way, so it shows 6 on every side
    // when centred on one. That fits the 14 left between rows (78 - 64).
    auto* ring = UiLayout::Place("SelectedGradeRing", go->transform(), 0.0f, 0.0f, kColumnWidth + 12.0f,
                                 kRowHeight + 12.0f);
    // Anchors and pivot are in the middle, so that the ring's position refers to its centre rather
    // than to a corner.
    ring->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    ring->SetPivot(Vector2(0.5f, 0.5f));
    auto* ringFace = ring->gameObject()->AddComponent<engine::ui::Image>();
    ringFace->SetColor(Color(1.0f, 0.78f, 0.1f, 0.75f));
    // The ring overlaps the button it marks and must not take that button's clicks.
    ringFace->raycastTarget = false;
    // No grade is selected yet, so the ring stays hidden until the screen shows it.
    ring->gameObject()->SetActive(false);
    screen->SelectedGradeRing = ring->gameObject();
    screen->continueButton =
        UiLayout::MakeButton("ContinueButton", go->transform(), 752.0f, "grade_select_continue", UiLayout::kPrimary);
    // Disabled at first, as no grade has been chosen; nothing in this builder enables it, which is
    // left to the screen.
    screen->continueButton->SetInteractable(false);
    screen->continueButton->onClick.AddPersistentListener(self, &GradeSelectScreen::OnFinishButtonClicked);
    auto* back = UiLayout::MakeButton("BackButton", go->transform(), 852.0f, "back", UiLayout::kSecondary);
    back->onClick.AddPersistentListener(self, &GradeSelectScreen::OnBack);
    Register(manager, AccountScreenName::GradeSelect, screen);
}

// The message box: a dimmed backdrop and a card with a title, a text and OK.
void BuildMessageBox(Transform* canvas) {
    // The component sits on the outer object and the visible part on an inner panel. Hiding the
    // panel closes the box while the object with the component stays active.
    auto* rt = UiLayout::Fill("SimplePopup", canvas);
    auto* box = rt->gameObject()->AddComponent<SimplePopup>();
    auto* panel = UiLayout::Fill("Panel", rt);
    // Added before the card, so the card is drawn over the dimming at full brightness.
    UiLayout::Panel("Dimmer", panel, Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* card = UiLayout::Place("Card", panel, 30.0f, 280.0f, UiLayout::kWidth - 60.0f, 380.0f);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    // Texts are 20 in from each side of the card: kWidth - 60 less 40 is kWidth - 100. Title and
    // body start empty and get their words with each message.
    box->popupTitle = UiLayout::AddText(UiLayout::Place("Title", card, 20.0f, 20.0f, UiLayout::kWidth - 100.0f, 50.0f),
                                        "", 30, TextAnchor::MiddleCenter, UiLayout::kDark);
    box->PopupBody = UiLayout::AddText(UiLayout::Place("Body", card, 20.0f, 80.0f, UiLayout::kWidth - 100.0f, 180.0f),
                                       "", 26, TextAnchor::MiddleCenter, UiLayout::kDark);
    auto* ok = UiLayout::MakeButton("OkButton", card, 284.0f, "ok", UiLayout::kPrimary);
    // The button was made for the full screen width; the card is narrower, so its width is cut to
    // 80 less than the card's.
    engine::ui::RectTransform::Cast(ok->transform())
        ->SetSizeDelta(Vector2(UiLayout::kWidth - 140.0f, UiLayout::kControlHeight));
    Ref<SimplePopup> self(box);
    ok->onClick.AddPersistentListener(self, &SimplePopup::ClosePopup);
    box->Popup = panel->gameObject();
    panel->gameObject()->SetActive(false);
    // Done last, when the texts and the panel are in place, so that whoever reaches the box
    // through the shared instance finds it complete.
    box->InitSingleton();
}

}  // namespace

// The order of the calls is the order of the manager's list and of the objects under the canvas.
// The message box comes last so that it is drawn over the screens and the drawer.
void AccountScreensBuilder::Build(Transform* canvas, ScreenManager& manager, const AccountServices& services,
                                  const AccountRoutes& routes) {
    BuildStart(canvas, manager, services, routes);
    BuildLogin(canvas, manager, services, routes);
    BuildCreateUser(canvas, manager, services);
    BuildForgotPassword(canvas, manager, services);
    BuildGradeSelect(canvas, manager, services);
    BuildEditUser(canvas, manager, services);
    // A default screen that the scene has already chosen is kept.
    if (manager.defaultScreen.empty()) manager.defaultScreen = AccountScreenName::Start;
    ::UI::Widgets::ProfileDrawerBuilder::BuildDrawer(canvas, services);
    // The instance is shared beyond these screens, so an existing box is reused and a second one
    // would only compete for it.
    if (!SimplePopup::instance) BuildMessageBox(canvas);
}

}  // namespace ZeltorKorvoGames::UI::Screens
