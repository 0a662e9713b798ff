/*
 * Assembles the profile window in code: top bar, picture with its two buttons, four labelled
 * fields, the save button and the drawer. The root is made inactive, receives the window component
 * and the hub's services, and then each control is created and stored in the component's matching
 * field. Last, the window's signals are bound to its handlers and the window is entered in the
 * database, through which other code reaches it. Build() leaves the window inactive.
 */
#include "src/accounts/user_profile_window_builder.h"

#include "engine/core/game_object.h"
#include "src/ui/avatar_sprite.h"
#include "src/accounts/user_profile_window.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database.h"
#include "src/ui/drawer.h"
#include "src/ui/drawer_builder.h"
#include "src/ui/ui_layout.h"
#include "src/ui/window_ui_services.h"

namespace ZeltorKorvo::Panels {

namespace {

using engine::Color;
using engine::Transform;
using engine::ui::TextAnchor;
using UI::UiLayout;

constexpr float kTopBarHeight = 80.0f;
constexpr float kPicture = 132.0f;
// The picture ends at 80 + 20 + 132 = 232, so the fields start 12 below it. A change to the bar or
// the picture size has to be carried over here by hand.
constexpr float kFieldsTop = 244.0f;
// Distance from one label to the next. Label and input share it: the label takes 36, the input
// starts at 38, and the rows begin at 244, 360, 476 and 592.
constexpr float kFieldStep = 116.0f;
const Color kBar{0.08f, 0.2f, 0.42f, 0.92f};

// A field with its name above it, so that a filled field still says what it holds.
engine::ui::InputField* LabelledInput(const std::string& name, Transform* parent, int row, const std::string& key) {
    const float y = kFieldsTop + static_cast<float>(row) * kFieldStep;
    UiLayout::Label(name + "Label", parent, y, 36.0f, key, 22, TextAnchor::MiddleLeft, Color::White());
    return UiLayout::MakeInput(name, parent, y + 38.0f, key, false);
}

}  // namespace

void UserProfileWindowBuilder::Build(Transform* canvas, UI::UIDatabase& db) {
    auto* rt = UiLayout::Fill("UserProfileWindow", canvas);
    engine::GameObject* go = rt->gameObject();
    // Switched off before any component is added, so the window is not active while its fields are
    // still unset.
    go->SetActive(false);
    auto* w = go->AddComponent<UserProfileWindow>();
    const UI::WindowUIServices services = UI::WindowUIServices::FromHub();
    w->webService = services.service;
    w->user = services.user;
    w->webAPI = services.webAPI;
    Transform* root = go->transform();

    auto* bar = UiLayout::Place("TopBar", root, 0.0f, 0.0f, UiLayout::kWidth, kTopBarHeight);
    bar->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBar);
    w->backButton = UiLayout::GlyphButton("BackButton", bar, 8.0f, 8.0f, "<");
    // 84 is left free on both sides, which keeps the title centred between the two glyph buttons.
    auto* title = UiLayout::AddText(UiLayout::Place("Title", bar, 84.0f, 8.0f, UiLayout::kWidth - 168.0f, 64.0f),
                                    "drawer_my_profile", 32, TextAnchor::MiddleCenter, Color::White());
    title->gameObject()->AddComponent<LocalizedText>()->key = "drawer_my_profile";
    w->hamburgerButton = UiLayout::GlyphButton("MenuButton", bar, UiLayout::kWidth - 72.0f, 8.0f, "\xE2\x89\xA1");

    auto* picture =
        UiLayout::Place("ProfilePicture", root, (UiLayout::kWidth - kPicture) / 2, kTopBarHeight + 20.0f, kPicture, kPicture);
    w->profilePicture = picture->gameObject()->AddComponent<engine::ui::Image>();
    // The picture is for show and takes no touches.
    w->profilePicture->raycastTarget = false;
    // One sprite object is shared by the window, its image and the importer panel. It must stay
    // the same object, because the window recognises the default picture by comparing pointers.
    w->defaultPicture = AvatarSprite::Make("defaultProfilePicture", engine::Color32(242, 140, 40, 255));
    w->profilePicture->SetSprite(w->defaultPicture);
    w->profilePicture->preserveAspect = true;
    // Camera on the left of the picture, gallery on its right; the picture keeps its frame.
    auto* panel = picture->gameObject()->AddComponent<ProfilePictureImporterPanel>();
    panel->webAPI = services.webAPI;
    panel->uiDatabase = &db;
    // The panel works on the window's own image, and BuildRecord() reads the picture to send from
    // that image.
    panel->targetImage = w->profilePicture;
    panel->defaultSprite = w->defaultPicture;
    panel->fitPicture = false;
    // A strip as wide as the window and as high as the picture. It is a sibling of the picture,
    // not its parent, so switching the strip off leaves the picture visible.
    auto* buttons = UiLayout::Place("PictureButtons", root, 0.0f, kTopBarHeight + 20.0f, UiLayout::kWidth, kPicture);
    auto pictureButton = [&](const std::string& name, float x, const std::string& key) {
        // Centres the button in the strip: (132 - 60) / 2 = 36 from its top.
        auto* r = UiLayout::Place(name, buttons, x, (kPicture - 60.0f) / 2, 150.0f, 60.0f);
        auto* face = r->gameObject()->AddComponent<engine::ui::Image>();
        face->SetColor(UiLayout::kSecondary);
        auto* button = r->gameObject()->AddComponent<engine::ui::Button>();
        button->targetGraphic = face;
        auto* label = UiLayout::AddText(UiLayout::Fill("Text", r), key, 22, TextAnchor::MiddleCenter, Color::White());
        label->gameObject()->AddComponent<LocalizedText>()->key = key;
        return button;
    };
    panel->cameraButton = pictureButton("CameraButton", 40.0f, "camera_button");
    // 190 is the button's width of 150 plus a margin of 40, which mirrors the camera button's 40
    // on the left.
    panel->galleryButton = pictureButton("GalleryButton", UiLayout::kWidth - 190.0f, "gallery_button");
    panel->imageButtonsGroup = buttons->gameObject();
    w->profilePictureImporterPanel = panel;

    w->firstNameInputField = LabelledInput("FirstName", root, 0, "register_first_name");
    w->lastNameInputField = LabelledInput("LastName", root, 1, "register_last_name");
    w->usernameInputField = LabelledInput("Username", root, 2, "login_username");
    w->emailInputField = LabelledInput("Email", root, 3, "forgot_password_email");
    // One step past the last row plus a gap: 244 + 4 * 116 + 24 = 732. A fifth field would need
    // the factor raised to 5.
    w->saveChangesButton = UiLayout::MakeButton("SaveChangesButton", root, kFieldsTop + 4 * kFieldStep + 24.0f,
                                                "profile_save_changes", UiLayout::kPrimary);
    w->defaultButton = w->saveChangesButton;

    engine::Ref<UserProfileWindow> self(w);
    // Bound to the window's signals; AddEventListeners() supplies the other half by raising them
    // from the button clicks. Without both a button does nothing.
    w->saveChangesButtonClick.AddPersistentListener(self, &UserProfileWindow::SaveChangesButtonClicked);
    w->hamburgerButtonClick.AddPersistentListener(self, &UserProfileWindow::OpenDrawer);
    w->backButtonClick.AddPersistentListener(self, &UserProfileWindow::OnBackToHome);

    // Kept by the window because OpenDrawer() opens it and OnEnable() marks the profile entry in
    // it.
    w->drawer = DrawerBuilder::Build(root, &db);
    db.UserProfileWindow = go;
}

}  // namespace ZeltorKorvo::Panels
