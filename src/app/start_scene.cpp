/*
 * Builds the window UI's scene and records its windows and popups in one UIDatabase, which the
 * linker receives at the end. Windows and message popups are created switched off, given their
 * services and widgets, and then have their events tied to their own methods through a Ref. The
 * order in Build matters twice: later objects lie over earlier ones, so popups follow windows and
 * the loading widget comes last, and some steps read database entries that earlier builders
 * filled.
 */
#include "src/app/start_scene.h"

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "src/accounts/forgot_password_window.h"
#include "src/accounts/login_window.h"
#include "src/accounts/panel_select_school.h"
#include "src/accounts/school_choice_builder.h"
#include "src/accounts/sign_up_windows_builder.h"
#include "src/accounts/start_window.h"
#include "src/accounts/user_profile_window_builder.h"
#include "src/authoring/create_game_window_builder.h"
#include "src/authoring/create_question_window_builder.h"
#include "src/authoring/graphics_bank_window_builder.h"
#include "src/classroom/class_room_list.h"
#include "src/classroom/classroom_popups_builder.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database.h"
#include "src/core/ui_database_linker.h"
#include "src/core/zeltor_lib.h"
#include "src/games/shell/game_selection_window_builder.h"
#include "src/games/shell/reflections_popup_builder.h"
#include "src/resources/approval_popup_builder.h"
#include "src/resources/game_list_window.h"
#include "src/resources/game_list_window_builder.h"
#include "src/resources/resource_window_services.h"
#include "src/ui/drawer.h"
#include "src/ui/drawer_builder.h"
#include "src/ui/gradient.h"
#include "src/ui/loading_popup.h"
#include "src/ui/loading_widget.h"
#include "src/ui/no_connection_popup_builder.h"
#include "src/ui/notification_popup.h"
#include "src/ui/settings_window_builder.h"
#include "src/ui/simple_popup.h"
#include "src/ui/ui_layout.h"
#include "src/ui/window_manager.h"
#include "src/ui/window_ui_services.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::UI {

namespace {

// The window UI's school choice stands in front of the class-room popup's class-room form.
void LinkWindowSchoolChoice(UIDatabase& db) {
    // Reads the class-room popup from the database, so it must run after ClassroomPopupsBuilder.
    // If any object in the chain is missing, openClassroomForm keeps its earlier value.
    auto* rooms = db.CreationWindows ? db.CreationWindows->GetComponent<ClassRoomList>() : nullptr;
    if (rooms == nullptr || !rooms->panelCreateClassroom) return;
    // Two steps up from the form: its parent is the layer that is shown or hidden as a whole, and
    // the layer's parent is the card that gives the size. Changing the nesting in the popup's
    // builder breaks this walk.
    engine::Transform* layer = rooms->panelCreateClassroom->transform()->parent();
    engine::Transform* card = layer != nullptr ? layer->parent() : nullptr;
    auto* cardRect = card != nullptr ? engine::ui::RectTransform::Cast(card) : nullptr;
    if (cardRect == nullptr) return;
    // The choice panel becomes a child of the card beside the layer, with the card's own size.
    // sizeDelta equals the size only while the card's anchors meet in one point, so the card must
    // not be made stretching.
    auto* choice = SchoolChoiceBuilder::BuildPanel(card, cardRect->sizeDelta().x, cardRect->sizeDelta().y);
    choice->panelCreateClassRoom = layer->gameObject();
    engine::Ref<PanelSelectSchool> panel(choice);
    // The form is now reached through the choice panel. The Ref is checked on each call, so
    // nothing happens once the panel is gone.
    rooms->openClassroomForm = [panel] {
        if (auto* p = panel.Get()) p->OpenCreateClassPanel();
    };
}

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;

// References, not copies: they are bound to the UiLayout colours without reading them, so the
// order in which static objects are initialised does not matter here.
constexpr const engine::Color& kPrimary = UiLayout::kPrimary;
constexpr const engine::Color& kSecondary = UiLayout::kSecondary;
constexpr const engine::Color& kNeutral = UiLayout::kNeutral;
constexpr const engine::Color& kDark = UiLayout::kDark;

const Color kCard{1.0f, 1.0f, 1.0f, 1.0f};
// Error messages: dark red letters on a white strip, readable on any window colour.
const Color kErrorInk{0.7f, 0.05f, 0.05f, 1.0f};
const Color kErrorBackdrop{1.0f, 1.0f, 1.0f, 1.0f};

// Makes a canvas-filling object and switches it off before any component is added, so a window's
// component does not wake while its fields are still being filled.
GameObject* WindowObject(const std::string& name, Transform* canvas) {
    auto* rt = UiLayout::Fill(name, canvas);
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

// Unlike the windows, the background is left switched on, and it is built first so that everything
// else is drawn over it.
void BuildBackground(Transform* canvas, UIDatabase& db) {
    auto* bg = UiLayout::Fill("WindowBackground", canvas);
    auto* ramp = UiLayout::Panel("Gradient", bg, Color::White());
    // Decoration must not take taps, so raycastTarget is turned off on both this panel and the
    // icon layer.
    ramp->raycastTarget = false;
    auto* gradient = ramp->gameObject()->AddComponent<Gradient>();
    gradient->StartColor = engine::Color32(38, 110, 196, 255);
    gradient->EndColor = engine::Color32(22, 52, 112, 255);
    // White at 6 percent opacity, so the layer only lightens the gradient under it slightly.
    UiLayout::Panel("TiledIcons", bg, Color(1.0f, 1.0f, 1.0f, 0.06f))->raycastTarget = false;
    db.windowBackground = bg;
}

void BuildStartWindow(Transform* canvas, UIDatabase& db) {
    GameObject* go = WindowObject("StartWindow", canvas);
    auto* w = go->AddComponent<Panels::StartWindow>();
    const UI::WindowUIServices services = UI::WindowUIServices::FromHub();
    w->webService = services.service;
    w->store = services.store;
    auto* bg = UiLayout::Panel("Background", go->transform(), Color::White());
    bg->raycastTarget = false;
    w->startBackground = bg;
    // Subtracting the logo's width and halving the rest centres it: on a canvas 640 wide, (640 -
    // 180) / 2 gives x = 230, with 230 left on the other side.
    auto* logoRect = UiLayout::Place("Logo", go->transform(), (UiLayout::kWidth - 180.0f) / 2, 110.0f, 180.0f, 180.0f);
    auto* logo = logoRect->gameObject()->AddComponent<engine::ui::Image>();
    logo->raycastTarget = false;
    w->gameLogo = logo;
    UiLayout::Label("Welcome", go->transform(), 320.0f, 90.0f, "start_welcome", 30, TextAnchor::MiddleCenter,
                    Color::White());
    w->loginButton = UiLayout::MakeButton("LoginButton", go->transform(), 460.0f, "start_login", kPrimary);
    w->signUpButton = UiLayout::MakeButton("SignUpButton", go->transform(), 552.0f, "start_signup", kSecondary);
    w->guestLoginButton =
        UiLayout::MakeButton("GuestButton", go->transform(), 644.0f, "start_guest", kNeutral, kDark);
    UiLayout::Label("LanguageLabel", go->transform(), 770.0f, 40.0f, "start_language", 24, TextAnchor::MiddleLeft,
                    Color::White());
    w->languageDropdown = UiLayout::MakeDropdown("LanguageDropdown", go->transform(), 814.0f);
    // Listeners are added to the window's own click events, not to the buttons made above, and
    // hold the window through a Ref.
    Ref<Panels::StartWindow> self(w);
    w->loginButtonClick.AddPersistentListener(self, &Panels::StartWindow::OnLoginButtonClick);
    w->guestLoginButtonClick.AddPersistentListener(self, &Panels::StartWindow::OnGuestButtonClick);
    w->signUpButtonClick.AddPersistentListener(self, &Panels::StartWindow::OnSignUpButtonClick);
    // The dropdown passes the chosen index, but ChangeLanguage takes no argument, so this small
    // adapter drops it.
    w->languageDropdown->onValueChanged.AddPersistentListener(self,
                                                              [](Panels::StartWindow* s, int) { s->ChangeLanguage(); });
    db.Start = go;
}

void BuildLoginWindow(Transform* canvas, UIDatabase& db) {
    GameObject* go = WindowObject("LoginWindow", canvas);
    auto* w = go->AddComponent<Panels::LoginWindow>();
    w->webService = UI::WindowUIServices::FromHub().service;
    UiLayout::Label("Title", go->transform(), 90.0f, 70.0f, "login_title", 40, TextAnchor::MiddleCenter, Color::White());
    UiLayout::Label("UsernameLabel", go->transform(), 220.0f, 36.0f, "login_username", 24, TextAnchor::MiddleLeft,
                    Color::White());
    w->username = UiLayout::MakeInput("Username", go->transform(), 260.0f, "login_username", false);
    UiLayout::Label("PasswordLabel", go->transform(), 350.0f, 36.0f, "login_password", 24, TextAnchor::MiddleLeft,
                    Color::White());
    w->password = UiLayout::MakeInput("Password", go->transform(), 390.0f, "login_password", true);
    // The label starts with no text and is filled at run time, so it has no text key. It spans 474
    // to 518, which leaves 12 units above the login button at 530; a taller message would run into
    // the button.
    auto* error = UiLayout::Label("ErrorMessage", go->transform(), 474.0f, 44.0f, "", 22, TextAnchor::MiddleCenter,
                                  kErrorInk);
    error->backdrop = kErrorBackdrop;
    // Hidden at first, because the label has a white backdrop that would otherwise show as an
    // empty strip.
    error->gameObject()->SetActive(false);
    w->errorMessage = error;
    w->loginButton = UiLayout::MakeButton("LoginButton", go->transform(), 530.0f, "login_button", kPrimary);
    w->forgotPasswordButton =
        UiLayout::MakeButton("ForgotPasswordButton", go->transform(), 622.0f, "login_forgot_password", kNeutral, kDark);
    w->backButton = UiLayout::MakeButton("BackButton", go->transform(), 840.0f, "back", kSecondary);
    Ref<Panels::LoginWindow> self(w);
    w->loginButtonClick.AddPersistentListener(self, &Panels::LoginWindow::OnLogin);
    w->forgotPasswordClick.AddPersistentListener(self, &Panels::LoginWindow::OnForgotPassword);
    w->backButtonClick.AddPersistentListener(self, &Panels::LoginWindow::OnBack);
    // Submitting from either field runs the same handler; the submitted text is ignored by the
    // adapter.
    for (engine::ui::InputField* field : {w->username.Get(), w->password.Get()}) {
        field->onSubmit.AddPersistentListener(self, [](Panels::LoginWindow* s, const std::string&) { s->OnFieldSubmit(); });
    }
    db.Login = go;
}

void BuildForgotPasswordWindow(Transform* canvas, UIDatabase& db) {
    GameObject* go = WindowObject("ForgotPasswordWindow", canvas);
    auto* w = go->AddComponent<Panels::ForgotPasswordWindow>();
    // This window is given the web API itself, while the login window gets the web service.
    w->webAPI = UI::WindowUIServices::FromHub().webAPI;
    UiLayout::Label("Title", go->transform(), 90.0f, 70.0f, "forgot_password_title", 40, TextAnchor::MiddleCenter,
                    Color::White());
    UiLayout::Label("Hint", go->transform(), 170.0f, 90.0f, "forgot_password_hint", 24, TextAnchor::MiddleCenter,
                    Color::White());
    w->username = UiLayout::MakeInput("Username", go->transform(), 300.0f, "login_username", false);
    w->email = UiLayout::MakeInput("Email", go->transform(), 396.0f, "forgot_password_email", false);
    // Spans 484 to 528, just above the submit button at 544.
    w->errorMessage = UiLayout::Label("Message", go->transform(), 484.0f, 44.0f, "", 22, TextAnchor::MiddleCenter,
                                      kErrorInk);
    w->errorMessage->backdrop = kErrorBackdrop;
    w->submitButton = UiLayout::MakeButton("SubmitButton", go->transform(), 544.0f, "forgot_password_submit", kPrimary);
    w->backButton = UiLayout::MakeButton("BackButton", go->transform(), 840.0f, "back", kSecondary);
    Ref<Panels::ForgotPasswordWindow> self(w);
    w->SubmitButtonClick.AddPersistentListener(self, &Panels::ForgotPasswordWindow::OnSend);
    w->BackButtonClick.AddPersistentListener(self, &Panels::ForgotPasswordWindow::OnBack);
    db.ForgotPassword = go;
}

// A centred card with a message and one or two buttons.
template <class TPopup>
TPopup* BuildMessagePopup(const std::string& name, Transform* canvas, const std::string& messageKey, bool twoButtons) {
    // The type parameter and twoButtons must agree: the flag only sets the first button's name,
    // text and width, while the type decides whether a cancel button exists. Pass true with a
    // ConfirmationPopup type and false with a NotificationPopup.
    auto* rt = UiLayout::Fill(name, canvas);
    GameObject* go = rt->gameObject();
    go->SetActive(false);
    // Added before the card, so it darkens what lies behind the popup and not the card itself.
    UiLayout::Panel("Dimmer", rt, Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* card = UiLayout::Place("Card", rt, 30.0f, 300.0f, UiLayout::kWidth - 60.0f, 340.0f);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kCard);
    auto* popup = go->AddComponent<TPopup>();
    auto* message = UiLayout::AddText(UiLayout::Place("Message", card, 20.0f, 24.0f, UiLayout::kWidth - 100.0f, 180.0f),
                                      messageKey, 26, TextAnchor::MiddleCenter, kDark);
    // Only a fixed message gets a LocalizedText. With an empty key the popup's text is set at run
    // time, and a localizer with no key has nothing to supply.
    if (!messageKey.empty()) message->gameObject()->AddComponent<LocalizedText>()->key = messageKey;
    popup->notificationMessage = message;
    const float buttonsY = 230.0f;
    auto* ok = UiLayout::MakeButton(twoButtons ? "ConfirmButton" : "OkButton", card, buttonsY,
                                    twoButtons ? "confirm" : "ok", kPrimary);
    auto* okRect = engine::ui::RectTransform::Cast(ok->transform());
    // A lone button is 80 units narrower than the card; with two buttons each is 200 wide so that
    // both fit in one row.
    okRect->SetSizeDelta(engine::Vector2(twoButtons ? 200.0f : UiLayout::kWidth - 140.0f, UiLayout::kControlHeight));
    popup->confirmationButton = ok;
    // Decided at compile time, so the cancel button's field and handlers need to exist only in
    // ConfirmationPopup types. A plain if would have to compile for NotificationPopup too.
    if constexpr (std::is_base_of_v<Panels::ConfirmationPopup, TPopup>) {
        auto* cancel = UiLayout::MakeButton("CancelButton", card, buttonsY, "cancel", kNeutral, kDark);
        auto* cancelRect = engine::ui::RectTransform::Cast(cancel->transform());
        cancelRect->SetSizeDelta(engine::Vector2(200.0f, UiLayout::kControlHeight));
        // Aligns the cancel button to the card's right side, 40 units in. On a canvas 640 wide the
        // card is 580 wide, so x = 340 and the button ends at 540. The y is negated because
        // anchored positions grow upwards, while the builder's y counts down from the top.
        cancelRect->SetAnchoredPosition(engine::Vector2(UiLayout::kWidth - 60.0f - 40.0f - 200.0f, -buttonsY));
        popup->calcelButton = cancel;
        Ref<TPopup> self(popup);
        ok->onClick.AddPersistentListener(self, &Panels::ConfirmationPopup::OnConfirm);
        cancel->onClick.AddPersistentListener(self, &Panels::ConfirmationPopup::OnCancel);
    } else {
        Ref<TPopup> self(popup);
        // A notification listens to the popup's own click event, whereas a confirmation listens to
        // the two buttons directly.
        popup->ConfirmationButtonClick.AddPersistentListener(self, &Panels::NotificationPopup::Confirm);
    }
    return popup;
}

}  // namespace

void StartScene::Build(engine::Scene&) {
    // Shared ownership, because the database outlives this function: the linker takes a share of
    // it at the end.
    auto db = std::make_shared<UIDatabase>();
    engine::Transform* root = UiLayout::SceneCanvas(UiLayout::kWidth, UiLayout::kHeight);

    BuildBackground(root, *db);
    BuildStartWindow(root, *db);
    BuildLoginWindow(root, *db);
    BuildForgotPasswordWindow(root, *db);
    db->GameSelectionWindow = GameSelectionWindowBuilder::Build(root);
    // One set of services, made with this scene's database, serves the game list and both approval
    // popups further down.
    const ResourceWindowServices resourceServices = ResourceWindowServices::FromHub(db);
    GameListWindowBuilder::Build(root, *db, resourceServices);
    Panels::SignUpWindowsBuilder::Build(root, *db);
    SettingsWindowBuilder::Build(root, *db);
    Panels::UserProfileWindowBuilder::Build(root, *db);
    Panels::CreateGameWindowBuilder::Build(root, *db);
    Panels::CreateQuestionWindowBuilder::Build(root, *db);
    Panels::GraphicsBankWindowBuilder::Build(root, *db);
    // The game list's ≡ opens the side menu.
    if (auto* list = db->GameListWindow ? db->GameListWindow->GetComponent<Panels::GameListWindow>() : nullptr) {
        // The drawer is a child of the game list window, so it disappears along with it.
        // GameListWindowBuilder has to have stored the window first; otherwise no drawer is built.
        list->drawer = DrawerBuilder::Build(db->GameListWindow->transform(), db.get());
    }
    // The notification and error popups are built alike but are separate objects, so the text of
    // one does not replace the text of the other.
    db->NotificationPopup = BuildMessagePopup<Panels::NotificationPopup>("NotificationPopup", root, "", false)->gameObject();
    db->ErrorPopup = BuildMessagePopup<Panels::NotificationPopup>("ErrorPopup", root, "", false)->gameObject();
    db->ConfirmationPopup =
        BuildMessagePopup<Panels::ConfirmationPopup>("ConfirmationPopup", root, "", true)->gameObject();
    // The one message popup here with a fixed text key; the other three start empty.
    db->LaunchGamePopup =
        BuildMessagePopup<Panels::ConfirmationPopup>("LaunchGamePopup", root, "launch_game", true)->gameObject();
    db->ReflectionPopup = Panels::ReflectionsPopupBuilder::Build(root, UiLayout::kWidth, UiLayout::kHeight);
    db->ApprovalPopup = ApprovalPopupBuilder::Build(root, UiLayout::kWidth, UiLayout::kHeight, resourceServices);
    db->SubmitForApprovalPopup =
        ApprovalPopupBuilder::BuildSubmitPopup(root, UiLayout::kWidth, UiLayout::kHeight, resourceServices);
    ClassroomPopupsBuilder::Build(root, *db);
    // Must follow the class-room popups, whose form it puts the school choice in front of.
    LinkWindowSchoolChoice(*db);
    db->NoConnectionPopup = NoConnectionPopupBuilder::Build(root, UiLayout::kWidth, UiLayout::kHeight);
    // Built after every window and popup, so it covers all of them while something is loading.
    db->LoadingWidget = LoadingWidget::Build(root, UiLayout::kWidth, UiLayout::kHeight);

    auto* linker = GameObject::Create("UIDatabaseLinker")->AddComponent<StartUIDatabaseLinker>();
    // Handed over only now, when the builders have filled their entries. Without a running hub the
    // linker still gets the database, and its zeltorLib link stays at its default.
    linker->sceneDatabase = db;
    if (ZeltorLib::IsUp()) linker->zeltorLib = &ZeltorLib::Instance();
}

}  // namespace ZeltorKorvo::UI
