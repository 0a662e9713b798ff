/*
 * Puts together the resource editor's object tree in code: the header form, the question panel
 * with its three cards, the confirmation popup and the picture importers. Small helpers place one
 * widget each, and the larger ones add a component, fill its fields and bind its buttons to its
 * methods. Build runs them in a fixed order, because the cards capture the popup and so need it
 * made first. Tapping a button then goes straight to the screen, panel, card or answer row that it
 * was bound to. The finished screen is left inactive and listed with the screen manager.
 */
#include "src/authoring/screens/create_resource_screen_builder.h"

#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/authoring/app_authoring.h"
#include "src/authoring/screens/add_question_panel.h"
#include "src/authoring/screens/answe_item.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/authoring/screens/question_card_create.h"
#include "src/core/app.h"
#include "src/core/localization_manger.h"
#include "src/core/localized_text.h"
#include "src/ui/confirmation_popup.h"
#include "src/authoring/picture_importers_builder.h"
#include "src/ui/popup_layout.h"
#include "src/ui/screen_manager.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::PopupLayout;
using ZeltorKorvo::UI::UiLayout;

const Color kInk{0.1f, 0.1f, 0.14f, 1.0f};
const Color kScreenBack{0.93f, 0.95f, 0.98f, 1.0f};
const Color kBar{0.12f, 0.32f, 0.66f, 1.0f};
constexpr float kW = UiLayout::kWidth;
// Leaves 20 units free on both sides, which is why the centre card sits at x 20.
constexpr float kCardW = kW - 40.0f;
// Height of an answer row: its widgets are 52 high and start 4 down, so 4 stay free below them
// too.
constexpr float kRowH = 60.0f;

// Fixes the ink colour for the labels on light backgrounds. An empty key is passed where the words
// are set later by code, as with the popup's title and body or a card's number.
engine::ui::Text* Label(const std::string& name, Transform* parent, float x, float y, float w, float h,
                        const std::string& key, int size, TextAnchor anchor = TextAnchor::MiddleLeft) {
    return PopupLayout::Label(name, parent, x, y, w, h, key, size, anchor, kInk);
}

// Makes the face and the caption but adds no options; the screen fills those later. The caption is
// inset by 12 on both sides, hence the width of w - 24.
engine::ui::Dropdown* DropdownAt(const std::string& name, Transform* parent, float x, float y, float w) {
    auto* rt = UiLayout::Place(name, parent, x, y, w, 56.0f);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(Color::White());
    auto* d = rt->gameObject()->AddComponent<engine::ui::Dropdown>();
    d->targetGraphic = face;
    d->captionText = UiLayout::AddText(UiLayout::Place("Label", rt, 12.0f, 0.0f, w - 24.0f, 56.0f), "", 22,
                                       TextAnchor::MiddleLeft, kInk);
    return d;
}

// Takes a text out of the localization table at once: it keeps what the code sets.
void Unlocalize(LocalizedText* localized) {
    // Disabling comes first so that the component stops acting straight away, whenever Destroy
    // actually removes it.
    localized->SetEnabled(false);
    engine::Object::Destroy(localized);
}

// A button whose label is a fixed glyph or word rather than a localization key.
engine::ui::Button* Plain(const std::string& name, Transform* parent, float x, float y, float w, float h,
                          const std::string& text, const Color& fill) {
    // The button is made with an empty key and gets its words only after the label has lost its
    // LocalizedText. Setting the text first would leave it open to being replaced by a lookup. An
    // empty text is fine too: the popup's buttons and the add-question button get their words
    // later.
    auto* button = PopupLayout::MakeButton(name, parent, x, y, w, h, "", fill);
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::ui::Text>(true)) {
        // A fixed label is not looked up in the localization table.
        if (auto* localized = label->gameObject()->GetComponent<LocalizedText>()) Unlocalize(localized);
        label->SetText(text);
    }
    return button;
}

// Builds the one popup that the screen and all three question cards share. The component sits on
// the root, which stays active, while only the panel below it is switched on and off.
Popups::ConfirmationPopup* BuildQuestionPopup(Transform* canvas) {
    auto* root = UiLayout::Fill("CreateResourceConfirmation", canvas);
    auto* popup = root->gameObject()->AddComponent<Popups::ConfirmationPopup>();
    auto* panel = UiLayout::Fill("Panel", root);
    UiLayout::Panel("Dimmer", panel, Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* card = PopupLayout::Card("Card", panel, 30.0f, 300.0f, kW - 60.0f, 340.0f);
    popup->popupTitle = Label("Title", card, 20.0f, 20.0f, kW - 100.0f, 60.0f, "", 28, TextAnchor::MiddleCenter);
    popup->PopupBody = Label("Body", card, 20.0f, 86.0f, kW - 100.0f, 130.0f, "", 24, TextAnchor::MiddleCenter);
    // The card is kW - 60 wide; gaps of 20 at the left, between the buttons and at the right leave
    // kW - 120 for two buttons. Were kW 540, each would be 210 wide, the second starting at 250
    // and ending at 460 in a card of 480.
    const float half = (kW - 60.0f - 60.0f) / 2;
    auto* yes = Plain("YesButton", card, 20.0f, 244.0f, half, 72.0f, "", UiLayout::kPrimary);
    auto* no = Plain("NoButton", card, 40.0f + half, 244.0f, half, 72.0f, "", PopupLayout::kNeutral);
    // Both labels are blank here because whoever calls Show passes the words for yes and no along
    // with the question.
    popup->yesText = yes->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    popup->noText = no->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    popup->noText->SetColor(kInk);
    Ref<Popups::ConfirmationPopup> self(popup);
    yes->onClick.AddPersistentListener(self, &Popups::ConfirmationPopup::OnYes);
    no->onClick.AddPersistentListener(self, &Popups::ConfirmationPopup::OnNo);
    popup->Popup = panel->gameObject();
    // Hides the panel and not the root, so the popup component itself stays on an active object.
    panel->gameObject()->SetActive(false);
    return popup;
}

// A picture of a card or answer row is chosen in the call-out bubble beside it.
std::function<void(engine::ui::Image*, engine::ui::RectTransform*, std::shared_ptr<engine::media::Sprite>,
                   std::function<void(std::shared_ptr<engine::media::Sprite>)>)>
BubblePicker() {
    // The cards receive this as pickPicture and so do not depend on the importers directly. Build
    // sets the importers up on the same canvas.
    return &PictureImportersBuilder::OpenBubble;
}

// Makes one answer row for a card, which calls it through answerItemPrefab whenever it needs
// another. The row is placed at 0, 0 because the vertical layout group of the answer list decides
// its real position.
AnsweItem* BuildAnswerRow(Transform* parent, const std::shared_ptr<engine::media::Sprite>& defaultSprite) {
    const float w = kCardW - 40.0f;
    auto* rt = UiLayout::Place("AnswerItem", parent, 0.0f, 0.0f, w, kRowH);
    GameObject* go = rt->gameObject();
    auto* element = go->AddComponent<engine::ui::LayoutElement>();
    // Preferred and minimum height are equal, so the column neither stretches the row nor squeezes
    // it when the list fills up.
    element->SetPreferredHeight(kRowH);
    element->SetMinHeight(kRowH);
    auto* row = go->AddComponent<AnsweItem>();
    row->background = go->AddComponent<engine::ui::Image>();
    Ref<AnsweItem> self(row);
    auto* picture = UiLayout::Place("Picture", rt, 4.0f, 4.0f, 52.0f, 52.0f);
    row->image = picture->gameObject()->AddComponent<engine::ui::Image>();
    row->image->SetSprite(defaultSprite);
    row->image->preserveAspect = true;
    auto* pick = picture->gameObject()->AddComponent<engine::ui::Button>();
    pick->targetGraphic = row->image.Get();
    pick->onClick.AddPersistentListener(self, &AnsweItem::OnTapImageButton);
    row->imageButton = pick;
    // The field ends 6 units before the delete button. For a w of 460 it runs from 62 to 390 and
    // the button from 396 to 456, leaving 4 at the edge.
    auto* field = PopupLayout::MakeInput("AnswerText", rt, 62.0f, 4.0f, w - 132.0f, 52.0f, "", false);
    row->answerText = field;
    // The input field keeps its placeholder under a more general type, so the cast gives null when
    // it is not a text; the check below covers that.
    row->placeholderText = dynamic_cast<engine::ui::Text*>(field->placeholder.Get());
    // The card sets the placeholder from the game's texts.
    if (row->placeholderText) {
        if (auto* localized = row->placeholderText->gameObject()->GetComponent<LocalizedText>()) Unlocalize(localized);
    }
    auto* remove = Plain("DeleteButton", rt, w - 64.0f, 4.0f, 60.0f, 52.0f, "X", Color(0.7f, 0.12f, 0.12f, 1.0f));
    remove->onClick.AddPersistentListener(self, &AnsweItem::OnDelete);
    row->DeleteButton = remove;
    return row;
}

// Makes a full-width button that lives in the answer column like a row, with its height fixed
// through a layout element. It returns the object and not the button, since that is what the
// card's fields hold.
GameObject* AddButtonRow(const std::string& name, Transform* parent, const std::string& key,
                         Ref<QuestionCardCreate> card, void (QuestionCardCreate::*method)()) {
    auto* button = PopupLayout::MakeButton(name, parent, 0.0f, 0.0f, kCardW - 40.0f, 52.0f, key, kBar);
    auto* element = button->gameObject()->AddComponent<engine::ui::LayoutElement>();
    element->SetPreferredHeight(52.0f);
    element->SetMinHeight(52.0f);
    button->onClick.AddPersistentListener(card, method);
    return button->gameObject();
}

// Builds one question card, of which the panel has three that differ only in name and x. The card
// comes back inactive. The confirmation popup is not owned by the card, only referred to when a
// delete is asked for.
QuestionCardCreate* BuildCard(const std::string& name, Transform* parent, float x,
                              Popups::ConfirmationPopup* confirmation) {
    auto* rt = PopupLayout::Card(name, parent, x, 0.0f, kCardW, 640.0f);
    GameObject* go = rt->gameObject();
    auto* card = go->AddComponent<QuestionCardCreate>();
    Ref<QuestionCardCreate> self(card);
    // This must be set before the picture and the answer factory below, as both take the sprite
    // from here. The question and its answer rows thus share one blank picture.
    card->defaultSprite = UiLayout::SolidSprite(engine::Color32(205, 214, 230, 255), "NoQuestionPicture");
    card->numberText = Label("Number", rt, 16.0f, 10.0f, 46.0f, 44.0f, "", 24);
    card->title = Label("Title", rt, 80.0f, 10.0f, kCardW - 170.0f, 44.0f, "", 24);
    Plain("DeleteQuestionButton", rt, kCardW - 80.0f, 6.0f, 64.0f, 52.0f, "X", Color(0.7f, 0.12f, 0.12f, 1.0f))
        ->onClick.AddPersistentListener(self, &QuestionCardCreate::DeleteThis);
    card->questionText = PopupLayout::MakeInput("QuestionText", rt, 16.0f, 62.0f, kCardW - 32.0f, 60.0f, "", false);
    auto* picture = UiLayout::Place("QuestionPicture", rt, 16.0f, 132.0f, 110.0f, 110.0f);
    card->questionImage = picture->gameObject()->AddComponent<engine::ui::Image>();
    card->questionImage->preserveAspect = true;
    card->questionImage->SetSprite(card->defaultSprite);
    auto* pick = picture->gameObject()->AddComponent<engine::ui::Button>();
    pick->targetGraphic = card->questionImage.Get();
    pick->onClick.AddPersistentListener(self, &QuestionCardCreate::OnTapImageButton);
    auto* sound = Label("SoundMark", rt, 140.0f, 170.0f, 200.0f, 40.0f, "\xE2\x99\xAA", 26);
    card->audioRecorder = sound->gameObject();
    // The list has 380 units: four answer rows, both add buttons and the five gaps take 4 * 60 + 2
    // * 52 + 5 * 6 = 374. A fifth row would bring it to 440, so larger rows or a higher answer
    // limit need a new layout.
    auto* list = UiLayout::Place("Answers", rt, 20.0f, 252.0f, kCardW - 40.0f, 380.0f);
    auto* column = list->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = 6.0f;
    // Rows take the full width of the column, but their heights come from their own layout
    // elements and are not stretched to use up free space.
    column->childForceExpandWidth = true;
    column->childForceExpandHeight = false;
    card->answerListParent = list;
    // The two add buttons are children of the same column as the answer rows, so they take part in
    // its layout and are not answers themselves.
    card->addNewCorrectAnswerButton =
        AddButtonRow("AddCorrectButton", list, "add_correct_answer", self, &QuestionCardCreate::OnAddCorrectAnswer);
    card->addNewWrongAnswerButton =
        AddButtonRow("AddWrongButton", list, "add_incorrect_answer", self, &QuestionCardCreate::OnAddWrongAnswer);
    // The factory keeps its own share of the sprite, so making a row never has to reach back into
    // the card.
    const std::shared_ptr<engine::media::Sprite> blank = card->defaultSprite;
    card->answerItemPrefab = [blank](Transform* where) { return BuildAnswerRow(where, blank); };
    card->pickPicture = BubblePicker();
    // The popup is held through a Ref and looked up on each use. If it is gone the function
    // returns without calling yes, and the question stays.
    Ref<Popups::ConfirmationPopup> ask(confirmation);
    card->confirmDelete = [ask](std::function<void()> yes) {
        Popups::ConfirmationPopup* popup = ask.Get();
        if (popup == nullptr) return;
        // Both callbacks are replaced before each Show because the popup is shared: an answer left
        // over from another card or from the screen must not run. No has nothing to do here, so it
        // gets an empty function and not an old one.
        popup->onYes = std::move(yes);
        popup->onNo = [] {};
        popup->Show(LocalizationManger::Localize("delete_question_title"),
                    LocalizationManger::Localize("delete_question_body"), LocalizationManger::Localize("yes"),
                    LocalizationManger::Localize("no"));
    };
    // The card starts hidden, as there is no question to show in it yet.
    go->SetActive(false);
    return card;
}

// Builds the question panel as a child of the screen's root, filling it, so it is hidden and shown
// together with the screen. The localization may be null when Build had no registry.
AddQuestionPanel* BuildPanel(Transform* screen, Popups::ConfirmationPopup* confirmation,
                             std::shared_ptr<ILocalization> localization) {
    auto* rt = UiLayout::Fill("QuestionsPanel", screen);
    GameObject* go = rt->gameObject();
    go->AddComponent<engine::ui::Image>()->SetColor(kScreenBack);
    auto* panel = go->AddComponent<AddQuestionPanel>();
    panel->localization = std::move(localization);
    Ref<AddQuestionPanel> self(panel);
    auto* bar = UiLayout::Place("TopBar", rt, 0.0f, 0.0f, kW, 96.0f);
    bar->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBar);
    Plain("BackButton", bar, 16.0f, 14.0f, 72.0f, 68.0f, "<", UiLayout::kSecondary)
        ->onClick.AddPersistentListener(self, &AddQuestionPanel::OnBack);
    panel->createQuestionsTitle = UiLayout::AddText(UiLayout::Place("Title", bar, 100.0f, 14.0f, 320.0f, 68.0f), "", 28,
                                                    TextAnchor::MiddleLeft, Color::White());
    panel->progressText = UiLayout::AddText(UiLayout::Place("Progress", bar, 430.0f, 14.0f, 96.0f, 68.0f), "", 26,
                                            TextAnchor::MiddleRight, Color::White());
    // The view is 650 high for cards of 640 and ends at 760, just above the buttons at 772. The
    // mask clips whatever lies outside it, which keeps the neighbouring cards out of sight.
    auto* viewport = UiLayout::Place("Cards", rt, 0.0f, 110.0f, kW, 650.0f);
    viewport->gameObject()->AddComponent<engine::ui::RectMask2D>();
    panel->questionCardsParent = viewport;
    // The cards before and after the current one wait beside it, outside the view.
    panel->questionCardLeft = BuildCard("QuestionCardLeft", viewport, 20.0f - kW, confirmation);
    // Cards stand exactly kW apart. Were kW 540, they would cover -520 to -20, 20 to 520 and 560
    // to 1060, so only this one falls inside the view of 0 to 540.
    panel->questionCardCenter = BuildCard("QuestionCardCenter", viewport, 20.0f, confirmation);
    panel->questionCardRight = BuildCard("QuestionCardRight", viewport, 20.0f + kW, confirmation);
    auto* empty = Label("NoQuestionMessage", rt, 40.0f, 300.0f, kW - 80.0f, 100.0f, "create_resource_no_questions", 26,
                        TextAnchor::MiddleCenter);
    panel->noQuestionMessage = empty->gameObject();
    Plain("PreviousButton", rt, 20.0f, 772.0f, 100.0f, 72.0f, "\xE2\x97\x80", UiLayout::kSecondary)
        ->onClick.AddPersistentListener(self, &AddQuestionPanel::OnPreviousQuestion);
    // Fills the space between the two arrow buttons with a gap of 12 on either side: at a kW of
    // 540 it runs from 132 to 408, the next button starting at 420. Its label is blank because the
    // panel holds it as addItemButton and sets the words.
    auto* add = Plain("AddQuestionButton", rt, 132.0f, 772.0f, kW - 264.0f, 72.0f, "", kBar);
    add->onClick.AddPersistentListener(self, &AddQuestionPanel::OnAddQuestion);
    panel->addItemButton = add->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    Plain("NextButton", rt, kW - 120.0f, 772.0f, 100.0f, 72.0f, "\xE2\x96\xB6", UiLayout::kSecondary)
        ->onClick.AddPersistentListener(self, &AddQuestionPanel::OnNextQuestion);
    PopupLayout::MakeButton("FinishButton", rt, 20.0f, 860.0f, kW - 40.0f, 72.0f, "create_questions_save",
                            UiLayout::kPrimary)
        ->onClick.AddPersistentListener(self, &AddQuestionPanel::OnSaveAndFinnish);
    return panel;
}

}  // namespace

// Expects to run once per canvas, since each call adds another entry to the manager's list. The
// returned screen is inactive. A null registry is allowed and leaves every service empty, which
// the presenter checks for before using them.
CreateResourceScreen* CreateResourceScreenBuilder::Build(Transform* canvas, ScreenManager& manager, App* registry) {
    auto* rt = UiLayout::Fill(CreateResourceScreen::kName, canvas);
    GameObject* go = rt->gameObject();
    go->AddComponent<engine::ui::Image>()->SetColor(kScreenBack);
    CreateResourceServices services;
    if (registry != nullptr) {
        services.localization = registry->localization;
        services.persistance = registry->persistance;
        services.resourceService = registry->resourceService;
        // Unlike the other services, this one belongs to the authoring part of the registry and is
        // fetched through it.
        services.createResourceService = registry->Part<AppAuthoring>().createResourceService;
        services.gradesService = registry->gradesSubjectService;
        services.networkService = registry->networkService;
    }
    // Copied out before services is moved into the screen on the next line; after the move it
    // could no longer be read from there for the question panel.
    const std::shared_ptr<ILocalization> localization = services.localization;
    auto* screen = go->AddComponent<CreateResourceScreen>(std::move(services));
    Ref<CreateResourceScreen> self(screen);

    auto* bar = UiLayout::Place("TopBar", rt, 0.0f, 0.0f, kW, 96.0f);
    bar->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBar);
    Plain("BackButton", bar, 16.0f, 14.0f, 72.0f, 68.0f, "<", UiLayout::kSecondary)
        ->onClick.AddPersistentListener(self, &CreateResourceScreen::Cancel);
    auto* title = UiLayout::AddText(UiLayout::Place("Title", bar, 100.0f, 14.0f, 420.0f, 68.0f), "create_game_title", 30,
                                    TextAnchor::MiddleLeft, Color::White());
    // This title keeps a LocalizedText with its key, unlike the labels made by Plain, which have
    // theirs removed.
    title->gameObject()->AddComponent<LocalizedText>()->key = "create_game_title";
    screen->screenTitle = title;

    Label("TitleLabel", rt, 40.0f, 110.0f, 460.0f, 34.0f, "create_game_title_label", 22);
    screen->resourceTitle = PopupLayout::MakeInput("ResourceTitle", rt, 40.0f, 146.0f, 460.0f, 60.0f, "create_game_title_label", false);
    Label("DescriptionLabel", rt, 40.0f, 214.0f, 460.0f, 34.0f, "create_game_description_label", 22);
    screen->resourceDescription =
        PopupLayout::MakeInput("ResourceDescription", rt, 40.0f, 250.0f, 460.0f, 90.0f, "create_game_description_label", true);
    // Game and language share a row as two columns of 220 with a gap of 20, from 40 to 260 and
    // from 280 to 500, in line with the 460 wide fields above and below.
    Label("GameLabel", rt, 40.0f, 350.0f, 220.0f, 34.0f, "create_resource_game_label", 22);
    screen->gamesDropdown = DropdownAt("GamesDropdown", rt, 40.0f, 386.0f, 220.0f);
    Label("LanguageLabel", rt, 280.0f, 350.0f, 220.0f, 34.0f, "create_game_language_label", 22);
    screen->languageDropdown = DropdownAt("LanguageDropdown", rt, 280.0f, 386.0f, 220.0f);
    Label("GradeLabel", rt, 40.0f, 452.0f, 460.0f, 34.0f, "create_game_subject_label", 22);
    screen->gradeDropdown = DropdownAt("GradeDropdown", rt, 40.0f, 488.0f, 460.0f);
    Label("PictureLabel", rt, 40.0f, 556.0f, 200.0f, 34.0f, "create_game_picture_label", 22);
    auto* picture = UiLayout::Place("Picture", rt, 40.0f, 594.0f, 180.0f, 150.0f);
    screen->imageImporter = picture->gameObject()->AddComponent<engine::ui::Image>();
    screen->imageImporter->preserveAspect = true;
    // The same sprite object goes into defaultImage and onto the picture, so a new form starts in
    // the state that means no picture was chosen.
    screen->defaultImage = UiLayout::SolidSprite(engine::Color32(196, 214, 238, 255), "DefaultResourcePicture");
    screen->imageImporter->SetSprite(screen->defaultImage);
    auto* pick = picture->gameObject()->AddComponent<engine::ui::Button>();
    pick->targetGraphic = screen->imageImporter.Get();
    pick->onClick.AddPersistentListener(self, &CreateResourceScreen::OnPickImage);
    auto* sound = Label("SoundMark", rt, 240.0f, 650.0f, 260.0f, 40.0f, "\xE2\x99\xAA", 26);
    screen->mainAudioMark = sound->gameObject();
    screen->continueButton = PopupLayout::MakeButton("ContinueButton", rt, 40.0f, 860.0f, 460.0f, 72.0f,
                                                     "create_game_add_questions", UiLayout::kPrimary);
    screen->continueButton->onClick.AddPersistentListener(self, &CreateResourceScreen::OnContinue);
    // Filling the dropdown by code can raise this event as well, which is what the screen's
    // filling_ flag is there to tell apart.
    screen->gamesDropdown->onValueChanged.AddPersistentListener(self, &CreateResourceScreen::OnGamesDropdownChanges);

    // Has to come before BuildPanel, which hands the popup to every card. It hangs on the canvas
    // and not on the screen's root, so the screen's own active state does not govern it.
    Popups::ConfirmationPopup* confirmation = BuildQuestionPopup(canvas);
    PictureImportersBuilder::Build(canvas, registry != nullptr ? registry->graphicsBankService : nullptr);
    screen->confirmationPopup = confirmation;
    screen->questionsPopup = BuildPanel(rt, confirmation, localization);
    // Switched off only after the whole tree is in place. The popup is outside this root and was
    // hidden separately through its panel.
    go->SetActive(false);
    // The entry pairs the name with the screen, so others can ask the manager for it by kName
    // without knowing this class.
    manager.screenDataList.push_back({CreateResourceScreen::kName, Ref<ZeltorScreen>(screen)});
    return screen;
}

}  // namespace ZeltorKorvoGames::UI::Screens
