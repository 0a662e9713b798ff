/*
 * Builds the window in which a resource's header is written and connects it to its services. Build
 * makes the whole tree in one pass: an inactive root with its component, the top bar, the labelled
 * fields, the picture block and the messages below it, storing the controls in the window as it
 * goes. A running y places the rows from the top down, so a change to one row's step moves those
 * after it; the add-questions button is placed from the bottom edge instead. The signals are bound
 * near the end, and the database entry comes last, when everything it leads to is in place.
 */
#include "src/authoring/create_game_window_builder.h"

#include "engine/core/game_object.h"
#include "engine/media/texture2d.h"
#include "src/authoring/authoring_services.h"
#include "src/authoring/create_game_window.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database.h"
#include "src/storage/local_storage.h"
#include "src/ui/profile_picture_importer_panel.h"
#include "src/ui/record_audio.h"
#include "src/ui/ui_layout.h"
#include "src/ui/window_ui_services.h"

namespace ZeltorKorvo::Panels {

namespace {

using engine::Color;
using engine::Transform;
using engine::ui::TextAnchor;
using UI::UiLayout;

constexpr float kTopBarHeight = 80.0f;
constexpr float kPicture = 150.0f;
constexpr float kPictureArea = 224.0f;
constexpr float kPictureCentreX = 140.0f;
constexpr float kBankButtonWidth = 170.0f;
constexpr float kPictureButtonHeight = 48.0f;
const Color kBar{0.08f, 0.2f, 0.42f, 0.92f};
const Color kNoticeInk{0.45f, 0.05f, 0.05f, 1.0f};

// The label is 34 high and the callers put their control at y + 36, which leaves a gap of 2
// between them.
engine::ui::Text* FieldLabel(const std::string& name, Transform* parent, float y, const std::string& key) {
    return UiLayout::Label(name + "Label", parent, y, 34.0f, key, 22, TextAnchor::MiddleLeft, Color::White());
}

// The picture shown until the user picks one: a framed landscape with a sun, drawn here.
std::shared_ptr<engine::media::Sprite> DefaultPicture() {
    constexpr int kSize = 64;
    auto texture = engine::media::Texture2D::Create(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The first matching test wins, so the three-pixel frame covers the hills. The hill
            // line is a zigzag that repeats every 24 pixels: x = 6 gives 6 and green starts at y =
            // 39, x = 12 gives 12 and green starts at y = 33. The sun is a disc around (44, 18)
            // with 60 as its squared radius, so it reaches 7 pixels along each axis and ends short
            // of the hills.
            engine::Color32 c(236, 240, 248, 255);
            if (x < 3 || y < 3 || x >= kSize - 3 || y >= kSize - 3) c = engine::Color32(90, 110, 150, 255);
            else if (y > 44 - (x % 24 < 12 ? x % 12 : 12 - x % 12)) c = engine::Color32(70, 150, 90, 255);
            else if ((x - 44) * (x - 44) + (y - 18) * (y - 18) < 60) c = engine::Color32(240, 180, 40, 255);
            texture->SetPixel32(x, y, c);
        }
    }
    texture->name = "defaultGamePicture";
    auto sprite = engine::media::Sprite::FromTexture(texture);
    sprite->name = "defaultGamePicture";
    return sprite;
}

}  // namespace

void CreateGameWindowBuilder::Build(Transform* canvas, UI::UIDatabase& db) {
    auto* rt = UiLayout::Fill("CreateGameWindow", canvas);
    engine::GameObject* go = rt->gameObject();
    // The object is switched off before the component is added and stays off to the end of Build,
    // so a half-built window is not on screen.
    go->SetActive(false);
    auto* w = go->AddComponent<CreateGameWindow>();
    const AuthoringServices hub = AuthoringServices::FromHub();
    w->webService = hub.webService;
    w->webAPI = hub.webAPI;
    w->coCreation = hub.coCreation;
    // Without local storage the offline store is null too, instead of being read through a null
    // pointer. The window gets a plain pointer and does not own the store.
    w->offlineResourceCreation = hub.localStorage != nullptr ? hub.localStorage->offlineResourceCreation.get() : nullptr;
    w->store = hub.store;
    w->appSettings = hub.appSettings;
    Transform* root = go->transform();

    auto* bar = UiLayout::Place("TopBar", root, 0.0f, 0.0f, UiLayout::kWidth, kTopBarHeight);
    bar->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBar);
    w->backButton = UiLayout::GlyphButton("BackButton", bar, 8.0f, 8.0f, "<");
    auto* heading = UiLayout::AddText(UiLayout::Place("Title", bar, 84.0f, 8.0f, UiLayout::kWidth - 168.0f, 64.0f),
                                      "create_game_title", 32, TextAnchor::MiddleCenter, Color::White());
    heading->gameObject()->AddComponent<LocalizedText>()->key = "create_game_title";

    // With a bar of 80 the first row starts at 94. Each field takes 110, so the description is at
    // 204, the language at 314, the subject at 424 and the picture label at 534.
    float y = kTopBarHeight + 14.0f;
    FieldLabel("GameTitle", root, y, "create_game_title_label");
    w->title = UiLayout::MakeInput("GameTitle", root, y + 36.0f, "create_game_title_label", false);
    y += 110.0f;
    FieldLabel("Description", root, y, "create_game_description_label");
    w->description = UiLayout::MakeInput("Description", root, y + 36.0f, "create_game_description_label", false);
    y += 110.0f;
    FieldLabel("Language", root, y, "create_game_language_label");
    w->languageDropdown = UiLayout::MakeDropdown("LanguageDropdown", root, y + 36.0f);
    y += 110.0f;
    FieldLabel("Subject", root, y, "create_game_subject_label");
    w->subjectDropdown = UiLayout::MakeDropdown("SubjectDropdown", root, y + 36.0f);
    y += 110.0f;

    FieldLabel("Picture", root, y, "create_game_picture_label");
    // The picture keeps its shape with a diagonal of 250, centred in its area; the bank
    // button stands beside it.
    auto* area = UiLayout::Place("PicturePanel", root, UiLayout::kMargin, y + 36.0f, UiLayout::kControlWidth, kPictureArea);
    auto* panel = area->gameObject()->AddComponent<ProfilePictureImporterPanel>();
    panel->webAPI = UI::WindowUIServices::FromHub().webAPI;
    panel->uiDatabase = &db;
    auto* picture = UiLayout::Place("Picture", area, 0.0f, 0.0f, kPicture, kPicture);
    // Anchored to the middle of the area's left edge with a centred pivot, so a change of size
    // grows or shrinks the picture evenly around x = 140.
    picture->SetAnchors(engine::Vector2(0.0f, 0.5f), engine::Vector2(0.0f, 0.5f));
    picture->SetPivot(engine::Vector2(0.5f, 0.5f));
    picture->SetAnchoredPosition(engine::Vector2(kPictureCentreX, 0.0f));
    w->targetImage = picture->gameObject()->AddComponent<engine::ui::Image>();
    w->targetImage->raycastTarget = false;
    // One sprite object is shared by the window, the image and the panel; a second call to
    // DefaultPicture would make a different object.
    w->defaultPicture = DefaultPicture();
    w->targetImage->SetSprite(w->defaultPicture);
    panel->targetImage = w->targetImage;
    panel->defaultSprite = w->defaultPicture;
    panel->SetImageSize(*w->defaultPicture);
    // Camera, gallery and bank stacked beside the picture.
    auto* buttons = UiLayout::Place("PictureButtons", area, UiLayout::kControlWidth - kBankButtonWidth, 0.0f,
                                    kBankButtonWidth, kPictureArea);
    // The key goes in twice, as the first text and as the key of the LocalizedText component. The
    // lambda captures by reference, so it must not outlive this function.
    auto pictureButton = [&](const std::string& name, float top, const std::string& key) {
        auto* r = UiLayout::Place(name, buttons, 0.0f, top, kBankButtonWidth, kPictureButtonHeight);
        auto* face = r->gameObject()->AddComponent<engine::ui::Image>();
        face->SetColor(UiLayout::kSecondary);
        auto* button = r->gameObject()->AddComponent<engine::ui::Button>();
        button->targetGraphic = face;
        auto* label = UiLayout::AddText(UiLayout::Fill("Text", r), key, 19, TextAnchor::MiddleCenter, Color::White());
        label->gameObject()->AddComponent<LocalizedText>()->key = key;
        return button;
    };
    // Slots of 56 put the three buttons at 0, 56 and 112. The fourth slot, at 168, is for the
    // recorder, which ends at 216 inside the area's 224.
    constexpr float kStep = kPictureButtonHeight + 8.0f;
    panel->cameraButton = pictureButton("CameraButton", 0.0f, "camera_button");
    panel->galleryButton = pictureButton("GalleryButton", kStep, "gallery_button");
    panel->graphicsBankButton = pictureButton("GraphicsBankButton", 2 * kStep, "graphics_bank_button");
    panel->imageButtonsGroup = buttons->gameObject();
    // The resource's own sound: record and play, under the picture buttons. It is not part
    // of the picture panel, whose initialization renews the listeners of its buttons.
    w->audioRecorder = RecordAudio::BuildCompact("Recorder", root, UiLayout::kMargin + UiLayout::kControlWidth - kBankButtonWidth,
                                                 y + 36.0f + 3 * kStep, kPictureButtonHeight);
    w->profilePictureImporter = panel;
    // From y = 534 this gives 798, which is 4 below the end of the picture area.
    y += 36.0f + kPictureArea + 4.0f;

    auto* notice = UiLayout::Label("NoSubjects", root, y, 56.0f, "create_game_no_subjects", 20, TextAnchor::MiddleCenter,
                                   kNoticeInk);
    notice->backdrop = Color::White();
    notice->gameObject()->SetActive(false);
    w->noSubjectsText = notice;
    w->addQuestionsButton = UiLayout::MakeButton("AddQuestionsButton", root, UiLayout::kHeight - 104.0f,
                                                 "create_game_add_questions", UiLayout::kPrimary);

    // It takes the same y as the notice above, and both start hidden.
    auto* error = UiLayout::Label("ErrorText", root, y, 40.0f, "", 20, TextAnchor::MiddleCenter, kNoticeInk);
    error->gameObject()->SetActive(false);
    w->errorText = error;

    engine::Ref<CreateGameWindow> self(w);
    w->onBackButtonClick.AddPersistentListener(self, &CreateGameWindow::OnBackButtonClick);
    w->onAddQuestionsButton.AddPersistentListener(self, &CreateGameWindow::OnSaveAndAddQuestions);
    // The question window looks this entry up, both to go back to the header and to have it hand
    // over its picture offline.
    db.CreateGameWindow = go;
}

}  // namespace ZeltorKorvo::Panels
