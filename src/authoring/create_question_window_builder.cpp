/*
 * Builds the question window, its picture popup and its rows in code, out of rectangles, images,
 * texts and buttons. Build makes the window once, inactive, fills its service pointers from the
 * hub and stores the finished parts in its fields. Rows come later: the window receives
 * MakeQuestionRow as a function, and that gives the new row MakeAnswerRow in the same way, so
 * neither needs to know how its children are put together. Row buttons are connected to their row
 * here, while the window's and popup's own buttons are only stored in fields.
 */
#include "src/authoring/create_question_window_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_mask_2d.h"
#include "src/authoring/answer_item.h"
#include "src/authoring/authoring_services.h"
#include "src/authoring/create_question_window.h"
#include "src/authoring/question_image_importer_popup.h"
#include "src/authoring/question_item.h"
#include "src/ui/profile_picture_importer_panel.h"
#include "src/ui/record_audio.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database.h"
#include "src/storage/local_storage.h"
#include "src/ui/ui_layout.h"
#include "src/ui/window_ui_services.h"

namespace ZeltorKorvo::Panels {

namespace {

using engine::Color;
using engine::Transform;
using engine::ui::TextAnchor;
using UI::UiLayout;

// The list gets the screen height left between the top and bottom bars, so changing either of
// these two resizes it. The navigation bar takes its height from inside the list area instead.
constexpr float kTopBarHeight = 80.0f;
constexpr float kBottomBarHeight = 104.0f;
constexpr float kNavigationBarHeight = 88.0f;
const Color kBar{0.08f, 0.2f, 0.42f, 0.92f};
const Color kRow{1.0f, 1.0f, 1.0f, 0.97f};
const Color kInk{0.1f, 0.1f, 0.14f, 1.0f};
const Color kHint{0.36f, 0.36f, 0.42f, 1.0f};
const Color kDelete{0.7f, 0.12f, 0.12f, 1.0f};

// A text field at a place of its own, its face `fill`; the hint is localized.
engine::ui::InputField* Field(const std::string& name, Transform* parent, float w, float h, const Color& fill,
                              LocalizedText** hintKey) {
    // Placed at the parent's origin; the caller or the row's layout moves it afterwards.
    auto* rt = UiLayout::Place(name, parent, 0.0f, 0.0f, w, h);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(fill);
    // Insets the text by 14 on the left and right, so a field 400 wide leaves 372 for typing.
    auto* area = UiLayout::Place("Text Area", rt, 14.0f, 0.0f, w - 28.0f, h);
    // The hint starts empty and its localizer gets no key here. The localizer goes back through
    // hintKey, and the row keeps it as its placeholder, so the hint can differ between rows built
    // by the same code.
    auto* hint = UiLayout::AddText(UiLayout::Fill("Placeholder", area), "", 24, TextAnchor::MiddleLeft, kHint);
    *hintKey = hint->gameObject()->AddComponent<LocalizedText>();
    auto* typed = UiLayout::AddText(UiLayout::Fill("Text", area), "", 24, TextAnchor::MiddleLeft, kInk);
    auto* field = rt->gameObject()->AddComponent<engine::ui::InputField>();
    // The field works on parts that already exist: its face, the typed text and the hint are
    // separate objects joined only by these three pointers.
    field->targetGraphic = face;
    field->textComponent = typed;
    field->placeholder = hint;
    return field;
}

// Makes a button in one of two kinds. Without a glyph the label shows the key at size 22 and is
// localized; with a glyph it shows that sign at size 30 and the key is ignored, which is why glyph
// callers pass an empty key. The button lies at the parent's origin until it is moved.
engine::ui::Button* SmallButton(const std::string& name, Transform* parent, float w, float h, const std::string& key,
                                const Color& fill, const std::string& glyph = "") {
    auto* rt = UiLayout::Place(name, parent, 0.0f, 0.0f, w, h);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = face;
    auto* label = UiLayout::AddText(UiLayout::Fill("Text", rt), glyph.empty() ? key : glyph, glyph.empty() ? 22 : 30,
                                    TextAnchor::MiddleCenter, Color::White());
    // Only worded labels get a localizer, so a glyph stays the same in every language.
    if (glyph.empty()) label->gameObject()->AddComponent<LocalizedText>()->key = key;
    return button;
}

// The question picture popup: a card with the picture, the bank button and a close button
// over a dimmed screen.
QuestionImageImporterPopup* BuildPicturePopup(Transform* canvas, UI::UIDatabase& db) {
    auto* rt = UiLayout::Fill("QuestionImageImporterPopup", canvas);
    engine::GameObject* go = rt->gameObject();
    // Switched off before the popup component is added, so nothing appears while the parts are
    // being assembled.
    go->SetActive(false);
    UiLayout::Panel("Dimmer", rt, Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* popup = go->AddComponent<QuestionImageImporterPopup>();
    constexpr float kCardW = 440.0f;
    constexpr float kCardH = 480.0f;
    auto* card = UiLayout::Place("Card", rt, (UiLayout::kWidth - kCardW) / 2, 200.0f, kCardW, kCardH);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    popup->popupOnlyObject = card;
    auto* area = UiLayout::Place("PictureArea", card, 0.0f, 20.0f, kCardW, 260.0f);
    auto* panel = area->gameObject()->AddComponent<ProfilePictureImporterPanel>();
    panel->webAPI = UI::WindowUIServices::FromHub().webAPI;
    panel->uiDatabase = &db;
    auto* pic = UiLayout::Place("Picture", area, 0.0f, 0.0f, 176.0f, 176.0f);
    // Anchors and pivot all sit at the middle, which keeps the picture centred in its area: 176 in
    // a 440 by 260 area leaves 132 at the sides and 42 above and below.
    pic->SetAnchors(engine::Vector2(0.5f, 0.5f), engine::Vector2(0.5f, 0.5f));
    pic->SetPivot(engine::Vector2(0.5f, 0.5f));
    pic->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    panel->targetImage = pic->gameObject()->AddComponent<engine::ui::Image>();
    panel->targetImage->raycastTarget = false;
    // Centred on the picture: 100 from the top plus half of its own 60 gives 130, half the area's
    // 260.
    auto* spin = UiLayout::AddText(UiLayout::Place("Spinner", area, 0.0f, 100.0f, kCardW, 60.0f), "loading", 24,
                                   TextAnchor::MiddleCenter, kInk);
    spin->gameObject()->AddComponent<LocalizedText>()->key = "loading";
    spin->gameObject()->SetActive(false);
    popup->spinner = spin->gameObject();
    // Holds two rows of buttons 72 high with a gap of 20, which makes 164. It starts at 292 and so
    // ends at 456, inside the card's 480.
    auto* buttons = UiLayout::Place("PictureButtons", card, 0.0f, 292.0f, kCardW, 164.0f);
    auto* camera = SmallButton("CameraButton", buttons, 190.0f, 72.0f, "camera_button", UiLayout::kSecondary);
    if (auto* b = engine::ui::RectTransform::Cast(camera->transform())) b->SetAnchoredPosition(engine::Vector2(20.0f, 0.0f));
    auto* gallery = SmallButton("GalleryButton", buttons, 190.0f, 72.0f, "gallery_button", UiLayout::kSecondary);
    // The first row runs from 20 to 210 and from 230 to 420, leaving a margin of 20 at both edges
    // of the card. Offsets downwards are negative here.
    if (auto* b = engine::ui::RectTransform::Cast(gallery->transform())) b->SetAnchoredPosition(engine::Vector2(230.0f, 0.0f));
    auto* bank = SmallButton("GraphicsBankButton", buttons, 250.0f, 72.0f, "graphics_bank_button", UiLayout::kSecondary);
    if (auto* b = engine::ui::RectTransform::Cast(bank->transform())) b->SetAnchoredPosition(engine::Vector2(20.0f, -92.0f));
    panel->cameraButton = camera;
    panel->galleryButton = gallery;
    panel->graphicsBankButton = bank;
    panel->imageButtonsGroup = buttons->gameObject();
    // A child of the card and not of the button group, so hiding the group leaves the close button
    // in place. Its offset of 384 is the group's 292 plus the second row's 92, which lines it up
    // with the bank button.
    auto* close = SmallButton("ExitButton", card, 130.0f, 72.0f, "close", kDelete);
    if (auto* c = engine::ui::RectTransform::Cast(close->transform())) c->SetAnchoredPosition(engine::Vector2(290.0f, -384.0f));
    popup->exitImporterButton = close;
    popup->panel = panel;
    db.QuestionImageImporterPopup = go;
    return popup;
}

}  // namespace

// Builds one answer row with its parts mostly at the origin, fills the component's fields, and
// lets Layout arrange them at the end.
AnswerItem* CreateQuestionWindowBuilder::MakeAnswerRow(Transform* parent) {
    constexpr float kW = QuestionItem::kWidth - 24.0f;
    constexpr float kH = 56.0f;
    auto* rt = UiLayout::Place("Answer", parent, 0.0f, 0.0f, kW, kH);
    auto* answer = rt->gameObject()->AddComponent<AnswerItem>();
    LocalizedText* hint = nullptr;
    answer->answerText = Field("AnswerText", rt, kW - 64.0f, kH, Color::White(), &hint);
    answer->placeholder = hint;
    // This is the face image that Field put on the input's own object, so recolouring the
    // background recolours the text field.
    answer->background = answer->answerText->gameObject()->GetComponent<engine::ui::Image>();
    auto* del = SmallButton("DeleteButton", rt, 56.0f, kH, "", kDelete, "\xC3\x97");
    answer->deleteButton = del;
    answer->imageImporterButton = SmallButton("PictureButton", rt, kH, kH, "", UiLayout::kSecondary, "+");
    // A child of the picture button, inset by 4 on each side: 48 inside the button's 56. It takes
    // no raycasts, so a tap on the picture still reaches the button beneath.
    auto* thumb = UiLayout::Place("Thumbnail", answer->imageImporterButton->transform(), 4.0f, 4.0f, kH - 8.0f, kH - 8.0f);
    answer->imageThumbnail = thumb->gameObject()->AddComponent<engine::ui::Image>();
    answer->imageThumbnail->raycastTarget = false;
    thumb->gameObject()->SetActive(false);
    answer->audioRecorder = RecordAudio::BuildCompact("Recorder", rt, 0.0f, 4.0f);
    // The listeners capture a handle and test it before use, so a click with no row behind it does
    // nothing.
    engine::Ref<AnswerItem> self(answer);
    del->onClick.AddListener([self] {
        if (self) self->OnDelete();
    });
    answer->imageImporterButton->onClick.AddListener([self] {
        if (self) self->OnImageImporterClicked();
    });
    // Must come after the fields above are filled, since it arranges the parts they point to.
    answer->Layout(kW, kH);
    return answer;
}

// Builds an empty question row without any answers. Unlike MakeAnswerRow it does not call Layout,
// so the row is returned with its titles and add buttons still at the origin, and the 100 widths
// and the 200 height are only starting sizes.
QuestionItem* CreateQuestionWindowBuilder::MakeQuestionRow(Transform* parent) {
    auto* rt = UiLayout::Place("Question", parent, 20.0f, 0.0f, QuestionItem::kWidth, 200.0f);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kRow);
    auto* row = rt->gameObject()->AddComponent<QuestionItem>();
    LocalizedText* hint = nullptr;
    row->textField = Field("QuestionText", rt, 400.0f, 64.0f, UiLayout::kNeutral, &hint);
    row->placeholder = hint;
    row->deleteButton = SmallButton("DeleteButton", rt, 64.0f, 64.0f, "", kDelete, "\xC3\x97");
    row->imageImporterButton = SmallButton("PictureButton", rt, 64.0f, 64.0f, "", UiLayout::kSecondary, "+");
    auto* thumb = UiLayout::Place("Thumbnail", row->imageImporterButton->transform(), 4.0f, 4.0f, 56.0f, 56.0f);
    row->imageThumbnail = thumb->gameObject()->AddComponent<engine::ui::Image>();
    row->imageThumbnail->raycastTarget = false;
    thumb->gameObject()->SetActive(false);
    auto* correctTitle = UiLayout::AddText(UiLayout::Place("CorrectTitle", rt, 0.0f, 0.0f, 100.0f, 34.0f),
                                           "correct_answers_title", 20, TextAnchor::MiddleLeft, kInk);
    correctTitle->gameObject()->AddComponent<LocalizedText>()->key = "correct_answers_title";
    // The title is kept as a whole object rather than as a text, so it can be shown or hidden in
    // one step.
    row->correctAnswerTitle = correctTitle->gameObject();
    auto* wrongTitle = UiLayout::AddText(UiLayout::Place("IncorrectTitle", rt, 0.0f, 0.0f, 100.0f, 34.0f),
                                         "incorrect_answers_title", 20, TextAnchor::MiddleLeft, kInk);
    wrongTitle->gameObject()->AddComponent<LocalizedText>()->key = "incorrect_answers_title";
    row->incorrectAnswerTitle = wrongTitle->gameObject();
    row->addCorrectAnswerButton = SmallButton("AddCorrectButton", rt, 100.0f, 52.0f, "add_correct_answer", UiLayout::kPrimary);
    row->addIncorrectAnswerButton =
        SmallButton("AddIncorrectButton", rt, 100.0f, 52.0f, "add_incorrect_answer", UiLayout::kSecondary);
    row->recordAudio = RecordAudio::BuildCompact("Recorder", rt, 12.0f, 84.0f);
    // Has to be set before the row is asked for an answer, because the row makes its answers
    // through this function.
    row->makeAnswerRow = &CreateQuestionWindowBuilder::MakeAnswerRow;
    engine::Ref<QuestionItem> self(row);
    row->deleteButton->onClick.AddListener([self] {
        if (self) self->OnDelete();
    });
    row->imageImporterButton->onClick.AddListener([self] {
        if (self) self->OnImageImporterClicked();
    });
    row->addCorrectAnswerButton->onClick.AddListener([self] {
        if (self) self->OnAddCorrectAnswerItem();
    });
    row->addIncorrectAnswerButton->onClick.AddListener([self] {
        if (self) self->OnAddIncorrectAnswerItem();
    });
    return row;
}

// Expects a canvas to build under, and registers both the window and the popup in the database, as
// objects that are still inactive.
void CreateQuestionWindowBuilder::Build(Transform* canvas, UI::UIDatabase& db) {
    auto* rt = UiLayout::Fill("CreateQuestionWindow", canvas);
    engine::GameObject* go = rt->gameObject();
    go->SetActive(false);
    auto* w = go->AddComponent<CreateQuestionWindow>();
    const AuthoringServices hub = AuthoringServices::FromHub();
    w->coCreation = hub.coCreation;
    // A borrowed pointer: local storage keeps ownership, so it must outlive the window. Without
    // local storage the window gets null.
    w->offlineCreation = hub.localStorage != nullptr ? hub.localStorage->offlineResourceCreation.get() : nullptr;
    w->webAPI = hub.webAPI;
    w->audioManager = hub.audioManager;
    w->appSettings = hub.appSettings;
    Transform* root = go->transform();

    auto* bar = UiLayout::Place("TopBar", root, 0.0f, 0.0f, UiLayout::kWidth, kTopBarHeight);
    bar->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBar);
    w->BackButton = UiLayout::GlyphButton("BackButton", bar, 8.0f, 8.0f, "<");
    auto* heading = UiLayout::AddText(UiLayout::Place("Title", bar, 84.0f, 8.0f, UiLayout::kWidth - 168.0f, 64.0f),
                                      "create_questions", 32, TextAnchor::MiddleCenter, Color::White());
    heading->gameObject()->AddComponent<LocalizedText>()->key = "create_questions";

    const float listHeight = UiLayout::kHeight - kTopBarHeight - kBottomBarHeight;
    auto* view = UiLayout::Place("Questions", root, 0.0f, kTopBarHeight, UiLayout::kWidth, listHeight);
    // Fully transparent, so it draws nothing but still gives the gaps between rows a graphic that
    // can receive drags.
    view->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Clips the rows to the list area; without it, scrolled rows would be drawn across the bars.
    view->gameObject()->AddComponent<engine::ui::RectMask2D>();
    // Starts exactly as tall as the view, so there is nothing to scroll until the content is made
    // taller.
    auto* content = UiLayout::Place("Content", view, 0.0f, 0.0f, UiLayout::kWidth, listHeight);
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    scroll->horizontal = false;
    scroll->vertical = true;
    w->scrollRect = scroll;
    w->scrollViewContent = content;

    // The paging bar at the list's foot, for games that show one row at a time.
    auto* nav = UiLayout::Place("NavigationBar", root, 0.0f, kTopBarHeight + listHeight - kNavigationBarHeight,
                                UiLayout::kWidth, kNavigationBarHeight);
    // Opaque, because the bar lies over the last 88 units of the list and rows would otherwise
    // show through.
    nav->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.9f, 0.92f, 0.96f, 1.0f));
    auto* previous = SmallButton("PreviousButton", nav, 170.0f, 64.0f, "previous", UiLayout::kSecondary);
    // Previous covers 20 to 190, the counter 190 to 350 and next 350 to 520, so the three meet
    // without overlapping. Vertically, 12 above and below the 64 high buttons makes the bar's 88.
    if (auto* p = engine::ui::RectTransform::Cast(previous->transform())) p->SetAnchoredPosition(engine::Vector2(20.0f, -12.0f));
    auto* next = SmallButton("NextButton", nav, 170.0f, 64.0f, "next", UiLayout::kSecondary);
    if (auto* n = engine::ui::RectTransform::Cast(next->transform())) n->SetAnchoredPosition(engine::Vector2(350.0f, -12.0f));
    w->questionCounter = UiLayout::AddText(UiLayout::Place("QuestionCounter", nav, 190.0f, 12.0f, 160.0f, 64.0f), "", 30,
                                           TextAnchor::MiddleCenter, kInk);
    w->previousButton = previous;
    w->nextButton = next;
    w->navigationBar = nav->gameObject();
    // Both heights are handed over because the list is built at full height, with the navigation
    // bar hidden; the window needs them to make room when it shows the bar.
    w->listHeight = listHeight;
    w->navigationBarHeight = kNavigationBarHeight;
    nav->gameObject()->SetActive(false);

    auto* bottom = UiLayout::Place("BottomBar", root, 0.0f, UiLayout::kHeight - kBottomBarHeight, UiLayout::kWidth,
                                   kBottomBarHeight);
    bottom->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBar);
    auto* add = SmallButton("AddItemButton", bottom, 220.0f, 72.0f, "add_question", UiLayout::kSecondary);
    if (auto* a = engine::ui::RectTransform::Cast(add->transform())) a->SetAnchoredPosition(engine::Vector2(40.0f, -16.0f));
    w->AddItemButton = add;
    // The label sits on the button's child, and the window is inactive at this point, so the
    // search has to include inactive objects to find it.
    w->addItemLabel = add->gameObject()->GetComponentInChildren<LocalizedText>(true);
    auto* save = SmallButton("SaveAndFinishButton", bottom, 220.0f, 72.0f, "create_questions_save", UiLayout::kPrimary);
    if (auto* s = engine::ui::RectTransform::Cast(save->transform())) s->SetAnchoredPosition(engine::Vector2(280.0f, -16.0f));
    w->SaveAndFinishButton = save;

    w->makeQuestionRow = &CreateQuestionWindowBuilder::MakeQuestionRow;
    db.CreateQuestionWindow = go;
    // Built under the canvas after the window, as its sibling and not its child, so the popup can
    // lie above the window and has an active state of its own.
    w->imageImporterPopup = BuildPicturePopup(canvas, db);
}

}  // namespace ZeltorKorvo::Panels
