#include "src/classroom/classroom_popups_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/classroom/assign_popup.h"
#include "src/classroom/assing_spark_card.h"
#include "src/classroom/class_room_list.h"
#include "src/classroom/kid_item.h"
#include "src/classroom/post_resource_score.h"
#include "src/classroom/question_object.h"
#include "src/classroom/resource_info_controller.h"
#include "src/classroom/resource_list_user_object.h"
#include "src/classroom/teacher_manager_card.h"
#include "src/classroom/teacher_spark_list_controller.h"
#include "src/core/localized_text.h"
#include "src/ui/date_picker_popup.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/ui/date_picker_popup_builder.h"
#include "src/ui/dialog_keys.h"
#include "src/ui/popup_layout.h"
#include "src/ui/ui_layout.h"

using engine::Color;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

using ZeltorKorvo::UI::UiLayout;

namespace {

constexpr float kCardX = 20.0f;
constexpr float kCardWidth = UiLayout::kWidth - 2 * kCardX;
constexpr float kInset = 20.0f;
constexpr float kInner = kCardWidth - 2 * kInset;
constexpr float kRow = 56.0f;
const Color kTabOff{0.85f, 0.88f, 0.93f, 1.0f};

RectTransform* Card(const std::string& name, engine::Transform* canvas, float y, float height) {
    auto* rt = UiLayout::Fill(name, canvas);
    rt->gameObject()->SetActive(false);
    UiLayout::Panel("Dimmer", rt, Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* card = UiLayout::Place("Card", rt, kCardX, y, kCardWidth, height);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    return card;
}

void Fit(engine::Component* widget, float x, float y, float w, float h = UiLayout::kControlHeight) {
    auto* rect = RectTransform::Cast(widget->transform());
    rect->SetSizeDelta(engine::Vector2(w, h));
    rect->SetAnchoredPosition(engine::Vector2(x, -y));
}

engine::ui::Text* Text(const std::string& name, engine::Transform* parent, float x, float y, float w, float h,
                       const std::string& key, int size, TextAnchor anchor = TextAnchor::MiddleLeft) {
    auto* text = UiLayout::AddText(UiLayout::Place(name, parent, x, y, w, h), key, size, anchor, UiLayout::kDark);
    if (!key.empty()) text->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

engine::ui::Button* Button(const std::string& name, engine::Transform* parent, float x, float y, float w,
                           const std::string& key, const Color& fill, const Color& ink = Color::White()) {
    auto* button = UiLayout::MakeButton(name, parent, y, key, fill, ink);
    Fit(button, x, y, w, kRow);
    return button;
}

engine::ui::InputField* Input(const std::string& name, engine::Transform* parent, float x, float y, float w,
                              const std::string& placeholderKey) {
    auto* input = UiLayout::MakeInput(name, parent, y, placeholderKey, false);
    Fit(input, x, y, w, kRow);
    input->gameObject()->GetComponent<engine::ui::Image>()->SetColor(UiLayout::kNeutral);
    return input;
}

engine::ui::Dropdown* Dropdown(const std::string& name, engine::Transform* parent, float x, float y, float w) {
    auto* dropdown = UiLayout::MakeDropdown(name, parent, y);
    Fit(dropdown, x, y, w, kRow);
    dropdown->gameObject()->GetComponent<engine::ui::Image>()->SetColor(UiLayout::kNeutral);
    return dropdown;
}

// A check box with its label; the tick shows while it is on.
engine::ui::Toggle* CheckBox(const std::string& name, engine::Transform* parent, float x, float y, float w,
                             const std::string& key) {
    auto* rt = UiLayout::Place(name, parent, x, y, w, kRow);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
    auto* box = UiLayout::Place("Box", rt, 4.0f, 8.0f, 40.0f, 40.0f);
    auto* boxImage = box->gameObject()->AddComponent<engine::ui::Image>();
    boxImage->SetColor(UiLayout::kNeutral);
    toggle->targetGraphic = boxImage;
    auto* tick = UiLayout::Panel("Checkmark", box, UiLayout::kPrimary);
    tick->raycastTarget = false;
    toggle->graphic = tick;
    Text("Label", rt, 56.0f, 0.0f, w - 56.0f, kRow, key, 22)->raycastTarget = false;
    return toggle;
}

// A tab: a toggle whose face darkens while it is the current one.
engine::ui::Toggle* Tab(const std::string& name, engine::Transform* parent, float x, float w, const std::string& key,
                        engine::ui::Text** label) {
    auto* rt = UiLayout::Place(name, parent, x, 0.0f, w, kRow);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(kTabOff);
    auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
    toggle->targetGraphic = face;
    auto* on = UiLayout::Panel("On", rt, UiLayout::kSecondary);
    on->raycastTarget = false;
    toggle->graphic = on;
    auto* text = UiLayout::AddText(UiLayout::Fill("Label", rt), key, 22, TextAnchor::MiddleCenter, UiLayout::kDark);
    text->backdrop = Color(1.0f, 1.0f, 1.0f, 0.85f);
    text->gameObject()->AddComponent<LocalizedText>()->key = key;
    if (label != nullptr) *label = text;
    return toggle;
}

KidItem* StudentRowTemplate(engine::Transform* parent) {
    auto* rt = UiLayout::Place("StudentRow", parent, 0.0f, 0.0f, kInner, kRow);
    rt->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(kRow);
    auto* row = rt->gameObject()->AddComponent<KidItem>();
    auto* toggle = CheckBox("Toggle", rt, 0.0f, 0.0f, 60.0f, "");
    row->toggle = toggle;
    auto* icon = UiLayout::Place("UserIcon", rt, 64.0f, 4.0f, 48.0f, 48.0f)->gameObject()->AddComponent<engine::ui::Image>();
    icon->SetColor(Color::White());
    icon->SetSprite(UiLayout::SolidSprite(UiLayout::kNeutral, "kid_avatar_default"));
    row->userIcon = icon;
    row->usernameText = Text("Username", rt, 124.0f, 0.0f, kInner - 124.0f, kRow, "", 22);
    auto* spinner = Text("Spinner", rt, 64.0f, 0.0f, 48.0f, kRow, "", 18, TextAnchor::MiddleCenter);
    spinner->SetText("...");
    spinner->gameObject()->SetActive(false);
    row->spinner = spinner->gameObject();
    rt->gameObject()->SetActive(false);
    return row;
}

engine::GameObject* TabPanel(const std::string& name, engine::Transform* card, float y, float h) {
    auto* panel = UiLayout::Place(name, card, 0.0f, y, kCardWidth, h);
    panel->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    return panel->gameObject();
}


// The status badge colours, one per status 1..6 (draft ... admin review), light enough
// for dark text.
const Color kStatusColours[] = {
    {0.88f, 0.88f, 0.9f, 1.0f}, {1.0f, 0.9f, 0.6f, 1.0f}, {0.7f, 0.92f, 0.72f, 1.0f},
    {0.72f, 0.84f, 1.0f, 1.0f}, {1.0f, 0.76f, 0.74f, 1.0f}, {0.86f, 0.78f, 0.98f, 1.0f},
};
constexpr float kReviewRow = 156.0f;
constexpr float kRowButton = 44.0f;

// A narrow action button: a smaller label kept clear of its edges.
engine::ui::Button* SmallButton(const std::string& name, engine::Transform* parent, float x, float y, float w, float h,
                                const std::string& key, const Color& fill) {
    auto* button = Button(name, parent, x, y, w, key, fill, Color::White());
    Fit(button, x, y, w, h);
    if (engine::Transform* label = button->transform()->Find("Text")) {
        RectTransform::Cast(label)->SetSizeDelta(engine::Vector2(-24.0f, 0.0f));
        label->gameObject()->GetComponent<engine::ui::Text>()->SetFontSize(18);
    }
    return button;
}

ResourceListUserObject* ReviewRowTemplate(engine::Transform* templates) {
    auto* row = UiLayout::Place("StudentRow", templates, 0.0f, 0.0f, kInner, kReviewRow);
    row->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(kReviewRow);
    row->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    auto* student = row->gameObject()->AddComponent<ResourceListUserObject>();
    engine::Ref<ResourceListUserObject> self(student);
    auto* avatar = UiLayout::Place("Avatar", row, 8.0f, 10.0f, 64.0f, 64.0f)->gameObject()->AddComponent<engine::ui::Image>();
    avatar->SetColor(Color::White());
    avatar->preserveAspect = true;
    avatar->raycastTarget = false;
    student->Avatar = avatar;
    const float textWidth = kInner - 88.0f - 124.0f;
    student->userName = Text("Name", row, 88.0f, 4.0f, textWidth, 32.0f, "", 22);
    student->Description = Text("Note", row, 88.0f, 38.0f, textWidth, 28.0f, "", 18);
    auto* badge = UiLayout::Place("Status", row, 88.0f, 72.0f, 220.0f, 30.0f)->gameObject()->AddComponent<engine::ui::Image>();
    badge->raycastTarget = false;
    student->resourceStatusUI = badge;
    student->resourceStatusColor.assign(std::begin(kStatusColours), std::end(kStatusColours));
    UiLayout::AddText(UiLayout::Fill("Text", badge->transform()), "", 16, TextAnchor::MiddleCenter, UiLayout::kDark);
    // The score opens the score box; its face is the score itself.
    auto* score = Text("Score", row, kInner - 104.0f, 10.0f, 96.0f, 92.0f, "", 24, TextAnchor::MiddleCenter);
    score->backdrop = UiLayout::kNeutral;
    score->raycastTarget = true;
    auto* scoreButton = score->gameObject()->AddComponent<engine::ui::Button>();
    scoreButton->targetGraphic = score;
    scoreButton->onClick.AddPersistentListener(self, &ResourceListUserObject::OpenScore);
    student->ScoreText = score;
    student->scoreButton = scoreButton;
    auto* menu = UiLayout::Place("HamburgerButton", row, 0.0f, 0.0f, 0.0f, 0.0f);
    student->hamburgerButton = menu->gameObject();
    const float buttonWidth = (kInner - 16.0f - 2 * 8.0f) / 3;
    auto rowButton = [&](const std::string& name, int i, const std::string& key, const Color& fill) {
        const float x = 8.0f + static_cast<float>(i) * (buttonWidth + 8.0f);
        return SmallButton(name, row, x, 106.0f, buttonWidth, kRowButton, key, fill);
    };
    student->openButton = rowButton("OpenButton", 0, "review_open", UiLayout::kSecondary);
    student->approveButton = rowButton("ApproveButton", 1, "approve", UiLayout::kPrimary);
    student->rejectButton = rowButton("RejectButton", 2, "reject", UiLayout::kBadge);
    student->openButton->onClick.AddPersistentListener(self, &ResourceListUserObject::OpenResourceContent);
    student->approveButton->onClick.AddPersistentListener(self, &ResourceListUserObject::AproveResource);
    student->rejectButton->onClick.AddPersistentListener(self, &ResourceListUserObject::ReviewResource);
    for (auto* text : row->gameObject()->GetComponentsInChildren<engine::ui::Text>(true)) {
        if (text != score) text->raycastTarget = false;
    }
    // Shown by the list once filled.
    row->gameObject()->SetActive(false);
    return student;
}

QuestionObject* QuestionTemplate(engine::Transform* templates, float width) {
    constexpr float kHead = 96.0f;
    constexpr float kAnswer = 40.0f;
    auto* rt = UiLayout::Place("Question", templates, 0.0f, 0.0f, width, kHead);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(UiLayout::kNeutral);
    auto* question = rt->gameObject()->AddComponent<QuestionObject>();
    engine::Ref<QuestionObject> self(question);
    question->questionText = Text("QuestionText", rt, 8.0f, 2.0f, width - 16.0f, 44.0f, "", 20);
    const float buttonWidth = (width - 16.0f - 2 * 8.0f) / 3;
    auto button = [&](const std::string& name, int i, const std::string& key) {
        const float x = 8.0f + static_cast<float>(i) * (buttonWidth + 8.0f);
        return SmallButton(name, rt, x, 48.0f, buttonWidth, 44.0f, key, UiLayout::kSecondary);
    };
    question->showAnswerButton = button("ShowAnswerButton", 0, "review_answers");
    question->playAudioButton = button("PlayAudioButton", 1, "review_listen");
    question->showPictureButton = button("ShowPictureButton", 2, "review_picture");
    question->showAnswerButton->onClick.AddPersistentListener(self, &QuestionObject::Expand);
    question->playAudioButton->onClick.AddPersistentListener(self, &QuestionObject::PlayAudio);
    question->showPictureButton->onClick.AddPersistentListener(self, &QuestionObject::OpenResourceImage);
    // Offered once their sound and picture have arrived.
    question->playAudioButton->gameObject()->SetActive(false);
    question->showPictureButton->gameObject()->SetActive(false);
    question->audioSource = rt->gameObject()->AddComponent<engine::media::AudioSource>();
    auto* header = UiLayout::Place("Header", rt, 0.0f, kHead, width, kAnswer * 12.0f);
    auto* items = UiLayout::Place("Answeritems", header, 8.0f, 0.0f, width - 16.0f, kAnswer * 12.0f);
    auto* column = items->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    column->childAlignment = TextAnchor::UpperLeft;
    question->AnswerItemsParent = header->gameObject();
    header->gameObject()->SetActive(false);
    auto* answer = UiLayout::Place("Answer", templates, 0.0f, 0.0f, width - 16.0f, kAnswer);
    answer->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(kAnswer);
    answer->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    Text("Text", answer, 12.0f, 0.0f, width - 40.0f, kAnswer, "", 18)->raycastTarget = false;
    answer->gameObject()->SetActive(false);
    question->_answerItem = answer->gameObject();
    question->questionItem = answer;
    question->itemsColors[0] = Color(0.72f, 0.92f, 0.74f, 1.0f);
    question->itemsColors[1] = Color(1.0f, 0.84f, 0.82f, 1.0f);
    question->questionText->raycastTarget = false;
    rt->gameObject()->SetActive(false);
    return question;
}

// The resource details panel over the whole card: picture, title, questions, actions.
ResourceInfoController* BuildResourceInfo(engine::Transform* card, engine::Transform* templates) {
    constexpr float kHeight = 900.0f;
    auto* rt = UiLayout::Place("ResourceInfo", card, 0.0f, 0.0f, kCardWidth, kHeight);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    auto* panel = rt->gameObject()->AddComponent<ResourceInfoController>();
    engine::Ref<ResourceInfoController> self(panel);
    auto* icon = UiLayout::Place("Icon", rt, kInset, 16.0f, 96.0f, 96.0f)->gameObject()->AddComponent<engine::ui::Image>();
    icon->SetColor(Color::White());
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    panel->icon = icon;
    panel->Title = Text("Title", rt, kInset + 108.0f, 16.0f, kInner - 108.0f, 44.0f, "", 24);
    panel->Description = Text("Description", rt, kInset + 108.0f, 62.0f, kInner - 108.0f, 50.0f, "", 18);
    constexpr float kListTop = 124.0f;
    const float actionsY = kHeight - 2 * kRow - 2 * 20.0f;
    auto* questions = ZeltorKorvo::UI::PopupLayout::ScrollList("Questions", rt, kInset, kListTop, kInner,
                                                                actionsY - kListTop - 12.0f, 8.0f);
    panel->questionsParent = questions;
    // The questions stand out as cards on the panel's white.
    questions->parent()->gameObject()->GetComponent<engine::ui::Image>()->SetColor(Color::White());
    panel->questionItem = QuestionTemplate(templates, kInner - 12.0f);
    const float third = (kInner - 2 * 8.0f) / 3;
    panel->playButton = Button("PlayButton", rt, kInset, actionsY, third, "review_play", UiLayout::kSecondary);
    panel->approveButton = Button("ApproveButton", rt, kInset + third + 8.0f, actionsY, third, "approve", UiLayout::kPrimary);
    panel->rejectButton = Button("RejectButton", rt, kInset + 2 * (third + 8.0f), actionsY, third, "reject", UiLayout::kBadge);
    panel->playButton->onClick.AddPersistentListener(self, &ResourceInfoController::OnPlay);
    panel->approveButton->onClick.AddPersistentListener(self, &ResourceInfoController::ApproveResource);
    panel->rejectButton->onClick.AddPersistentListener(self, &ResourceInfoController::RejectResource);
    auto* back = Button("BackButton", rt, kInset, kHeight - kRow - 20.0f, kInner, "back", UiLayout::kNeutral, UiLayout::kDark);
    back->onClick.AddPersistentListener(self, &ResourceInfoController::Close);
    rt->gameObject()->SetActive(false);
    return panel;
}

// The question pictures' viewer, sized for the portrait menu.
ImageInspectorPopup* PictureViewer(engine::Transform* root) {
    ImageInspectorPopup* viewer = ImageInspectorPopup::Build(root);
    if (viewer->popupImage) {
        RectTransform::Cast(viewer->popupImage->transform())->SetSizeDelta(engine::Vector2(kInner, kInner));
    }
    return viewer;
}

// The score box: a number from 0 to 100 for the student's game.
PostResourceScore* BuildScoreBox(engine::Transform* card) {
    auto* rt = UiLayout::Place("ScoreBox", card, 0.0f, 0.0f, kCardWidth, 900.0f);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* box = UiLayout::Place("Box", rt, kInset, 300.0f, kInner, 260.0f);
    box->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    auto* score = rt->gameObject()->AddComponent<PostResourceScore>();
    engine::Ref<PostResourceScore> self(score);
    Text("Title", box, kInset, 16.0f, kInner - 2 * kInset, 60.0f, "review_score_title", 22);
    score->scoreInput = Input("ScoreInput", box, kInset, 84.0f, kInner - 2 * kInset, "review_score_hint");
    score->scoreInput->SetContentType(engine::ui::InputField::ContentType::IntegerNumber);
    const float half = (kInner - 2 * kInset - 8.0f) / 2;
    auto* submit = Button("SubmitButton", box, kInset, 176.0f, half, "submit", UiLayout::kPrimary);
    submit->onClick.AddPersistentListener(self, &PostResourceScore::PostScore);
    submit->onClick.AddPersistentListener(self, &PostResourceScore::Close);
    auto* close = Button("CloseButton", box, kInset + half + 8.0f, 176.0f, half, "close", UiLayout::kNeutral, UiLayout::kDark);
    close->onClick.AddPersistentListener(self, &PostResourceScore::Close);
    rt->gameObject()->SetActive(false);
    return score;
}

}  // namespace

AssignPopup* ClassroomPopupsBuilder::BuildAssignPopup(engine::Transform* canvas) {
    constexpr float kCardHeight = 820.0f;
    auto* card = Card("AssignPopup", canvas, 70.0f, kCardHeight);
    engine::GameObject* go = card->parent()->gameObject();
    auto* popup = go->AddComponent<AssignPopup>();
    engine::Ref<AssignPopup> self(popup);

    auto* icon = UiLayout::Place("GameIcon", card, kInset, 16.0f, 64.0f, 64.0f)->gameObject()->AddComponent<engine::ui::Image>();
    icon->SetColor(Color::White());
    popup->GameIcon = icon;
    popup->title = Text("Title", card, kInset + 76.0f, 16.0f, kInner - 76.0f, 64.0f, "", 24);

    auto* tabs = UiLayout::Place("Tabs", card, kInset, 96.0f, kInner, kRow);
    const float tabWidth = (kInner - 16.0f) / 3;
    engine::ui::Text* recipientsLabel = nullptr;
    popup->dateTab = Tab("DateTab", tabs, 0.0f, tabWidth, "assign_tab_date", nullptr);
    popup->recipientsTab = Tab("RecipientsTab", tabs, tabWidth + 8.0f, tabWidth, "student", &recipientsLabel);
    popup->recipientsTabText = recipientsLabel;
    // The label follows the user's group, so it is not bound to one key.
    recipientsLabel->gameObject()->GetComponent<LocalizedText>()->SetEnabled(false);
    popup->messageTab = Tab("MessageTab", tabs, 2 * (tabWidth + 8.0f), tabWidth, "assign_tab_message", nullptr);
    popup->dateTab->onValueChanged.AddPersistentListener(self, [](AssignPopup* p, bool on) {
        if (on) p->ChangeUITabTo(AssignPopup::dateTabString);
    });
    popup->recipientsTab->onValueChanged.AddPersistentListener(self, [](AssignPopup* p, bool on) {
        if (on) p->ChangeUITabTo(AssignPopup::recipientsTabString);
    });
    popup->messageTab->onValueChanged.AddPersistentListener(self, [](AssignPopup* p, bool on) {
        if (on) p->ChangeUITabTo(AssignPopup::messageTabString);
    });

    constexpr float kPanelsY = 168.0f;
    constexpr float kPanelsH = 480.0f;
    // Recipients first, so that the date panel starts in front.
    engine::GameObject* recipients = TabPanel("RecipientsPanel", card, kPanelsY, kPanelsH);
    popup->recipientsObject = recipients;
    popup->assignSelf = CheckBox("AssignSelf", recipients->transform(), kInset, 0.0f, kInner, "assign_to_myself");
    auto* picker = UiLayout::Place("ClassPicker", recipients->transform(), kInset, 64.0f, kInner, kRow);
    popup->classPickerObject = picker->gameObject();
    auto* previous = UiLayout::GlyphButton("PreviousClass", picker, 0.0f, 0.0f, "<");
    Fit(previous, 0.0f, 0.0f, kRow, kRow);
    auto* next = UiLayout::GlyphButton("NextClass", picker, kInner - kRow, 0.0f, ">");
    Fit(next, kInner - kRow, 0.0f, kRow, kRow);
    popup->classNameText = Text("ClassName", picker, kRow + 8.0f, 0.0f, kInner - 2 * kRow - 16.0f, kRow, "", 24,
                                TextAnchor::MiddleCenter);
    previous->onClick.AddPersistentListener(self, &AssignPopup::PreviousClass);
    next->onClick.AddPersistentListener(self, &AssignPopup::NextClass);
    popup->selectAllToggle = CheckBox("SelectAll", recipients->transform(), kInset, 128.0f, kInner, "select_all");
    popup->selectAllToggle->onValueChanged.AddPersistentListener(self, &AssignPopup::UserSelectionToggle);
    auto* area = UiLayout::Place("UserAssignment", recipients->transform(), kInset, 192.0f, kInner, kPanelsH - 200.0f);
    popup->userAssignment = area->gameObject();
    auto* list = UiLayout::Place("Content", area, 0.0f, 0.0f, kInner, kPanelsH - 200.0f);
    auto* column = list->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = 4.0f;
    column->childForceExpandHeight = false;
    column->childAlignment = TextAnchor::UpperLeft;
    popup->content = list;
    popup->studentTemplate = StudentRowTemplate(area);
    popup->noStudentsObject = Text("NoStudents", area, 0.0f, 0.0f, kInner, kRow, "no_students", 22,
                                   TextAnchor::MiddleCenter)->gameObject();

    engine::GameObject* message = TabPanel("MessagePanel", card, kPanelsY, kPanelsH);
    popup->messageObject = message;
    popup->titleField = Input("TitleField", message->transform(), kInset, 0.0f, kInner, "assign_spark_title");
    popup->messageField = Input("MessageField", message->transform(), kInset, 72.0f, kInner, "assign_message_hint");

    engine::GameObject* date = TabPanel("DatePanel", card, kPanelsY, kPanelsH);
    popup->dateObject = date;
    Text("DueDateLabel", date->transform(), kInset, 0.0f, kInner, kRow, "assign_due_date", 24);
    auto* dateButton = Button("DatePickerButton", date->transform(), kInset, 64.0f, kInner, "", UiLayout::kNeutral,
                              UiLayout::kDark);
    popup->datePickerButton = dateButton;
    popup->datePickerText = dateButton->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    if (auto* key = dateButton->gameObject()->GetComponentInChildren<LocalizedText>(true)) key->SetEnabled(false);

    const float half = (kInner - 16.0f) / 2;
    const float buttonsY = kPanelsY + kPanelsH + 16.0f;
    popup->nextButton = Button("NextButton", card, kInset, buttonsY, half, "next", UiLayout::kSecondary);
    popup->assignButton = Button("AssignButton", card, kInset, buttonsY, half, "assign", UiLayout::kPrimary);
    auto* close = Button("CloseButton", card, kInset + half + 16.0f, buttonsY, half, "close", UiLayout::kNeutral,
                         UiLayout::kDark);
    popup->createNewButton = Button("CreateNewButton", card, kInset, buttonsY + kRow + 16.0f, kInner,
                                    "assign_create_new", UiLayout::kNeutral, UiLayout::kDark);
    popup->nextButton->onClick.AddPersistentListener(self, &AssignPopup::NextTab);
    popup->assignButton->onClick.AddPersistentListener(self, &AssignPopup::Assign);
    close->onClick.AddPersistentListener(self, &AssignPopup::Close);
    popup->createNewButton->onClick.AddPersistentListener(self, &AssignPopup::OpenCreationWindows);

    // The due-date picker opens over the wizard.
    ZeltorKorvo::DatePickerPopup* picker2 = ZeltorKorvo::UI::DatePickerPopupBuilder::Build(canvas, UiLayout::kWidth,
                                                                                            UiLayout::kHeight);
    popup->datePickerPopup = picker2;
    engine::Ref<ZeltorKorvo::DatePickerPopup> pickerRef(picker2);
    dateButton->onClick.AddPersistentListener(self, [](AssignPopup* p) {
        if (!p->datePickerPopup) return;
        p->DatePicker();
        p->datePickerPopup->gameObject()->SetActive(true);
        p->datePickerPopup->transform()->SetAsLastSibling();
    });
    return popup;
}

ClassRoomList* ClassroomPopupsBuilder::BuildClassRoomList(engine::Transform* canvas) {
    constexpr float kCardHeight = 560.0f;
    auto* card = Card("ClassRoomList", canvas, 160.0f, kCardHeight);
    engine::GameObject* go = card->parent()->gameObject();
    auto* popup = go->AddComponent<ClassRoomList>();
    engine::Ref<ClassRoomList> self(popup);

    auto* icon = UiLayout::Place("GameIcon", card, kInset, 16.0f, 64.0f, 64.0f)->gameObject()->AddComponent<engine::ui::Image>();
    icon->SetColor(Color::White());
    popup->gameIcon = icon;
    Text("Title", card, kInset + 76.0f, 16.0f, kInner - 76.0f, 64.0f, "class_rooms_title", 28);

    auto* recipient = UiLayout::Place("Recipients", card, kInset, 100.0f, kInner, 200.0f);
    popup->recipientObject = recipient->gameObject();
    auto* assignment = UiLayout::Place("UserAssignment", recipient, 0.0f, 0.0f, kInner, kRow);
    popup->userAssignment = assignment->gameObject();
    auto* previous = UiLayout::GlyphButton("PreviousClass", assignment, 0.0f, 0.0f, "<");
    Fit(previous, 0.0f, 0.0f, kRow, kRow);
    auto* next = UiLayout::GlyphButton("NextClass", assignment, kInner - kRow, 0.0f, ">");
    Fit(next, kInner - kRow, 0.0f, kRow, kRow);
    popup->classroomName = Text("ClassroomName", assignment, kRow + 8.0f, 0.0f, kInner - 2 * kRow - 16.0f, kRow,
                                "no_classes_found", 24, TextAnchor::MiddleCenter);
    popup->classroomName->gameObject()->GetComponent<LocalizedText>()->SetEnabled(false);
    previous->onClick.AddPersistentListener(self, &ClassRoomList::PreviousClass);
    next->onClick.AddPersistentListener(self, &ClassRoomList::NextClass);
    auto* addStudent = Button("AddStudentButton", recipient, 0.0f, 80.0f, kInner, "create_student_button",
                              UiLayout::kSecondary);
    auto* addClass = Button("AddClassroomButton", recipient, 0.0f, 144.0f, kInner, "create_classroom_button",
                            UiLayout::kSecondary);
    addStudent->onClick.AddPersistentListener(self, &ClassRoomList::ShowCreateStudent);
    addClass->onClick.AddPersistentListener(self, &ClassRoomList::OnAddClassroom);
    auto* close = Button("CloseButton", card, kInset, kCardHeight - kRow - 20.0f, kInner, "close", UiLayout::kNeutral,
                         UiLayout::kDark);
    close->onClick.AddPersistentListener(self, &ClassRoomList::Close);

    // Each creation form is a layer over the card, hidden until its button opens it.
    auto makeLayer = [&](const std::string& name) {
        auto* layer = UiLayout::Place(name + "Layer", card, 0.0f, 0.0f, kCardWidth, kCardHeight);
        layer->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
        auto* panel = UiLayout::Place(name, layer, 0.0f, 0.0f, kCardWidth, kCardHeight);
        layer->gameObject()->SetActive(false);
        return panel;
    };
    auto* students = makeLayer("PanelCreateStudents");
    popup->panelCreateStudents = students->gameObject();
    Text("Heading", students, kInset, 16.0f, kInner, kRow, "create_student_button", 26);
    popup->studentFirstname = Input("StudentFirstname", students, kInset, 88.0f, kInner, "first_name_hint");
    popup->studentLastName = Input("StudentLastName", students, kInset, 160.0f, kInner, "last_name_hint");
    Text("ClassLabel", students, kInset, 228.0f, kInner, 36.0f, "class_room_label", 20);
    popup->classDropDown = Dropdown("ClassDropDown", students, kInset, 264.0f, kInner);
    Text("GradeLabel", students, kInset, 328.0f, kInner, 36.0f, "grade_label", 20);
    popup->gradeDropDown = Dropdown("GradeDropDown", students, kInset, 364.0f, kInner);
    const float half = (kInner - 16.0f) / 2;
    const float formButtonsY = kCardHeight - kRow - 20.0f;
    auto* createStudent = Button("CreateStudentButton", students, kInset, formButtonsY, half, "create",
                                 UiLayout::kPrimary);
    auto* cancelStudent = Button("CancelButton", students, kInset + half + 16.0f, formButtonsY, half, "cancel",
                                 UiLayout::kNeutral, UiLayout::kDark);
    createStudent->onClick.AddPersistentListener(self, &ClassRoomList::CreateStudent);
    cancelStudent->onClick.AddPersistentListener(self, &ClassRoomList::HidePanels);
    // While a form is open, Enter creates and Escape cancels it, not the list below.
    ZeltorKorvo::UI::DialogKeys::Ensure(students->gameObject())->defaultButton = createStudent;

    auto* rooms = makeLayer("PanelCreateClassroom");
    popup->panelCreateClassroom = rooms->gameObject();
    Text("Heading", rooms, kInset, 16.0f, kInner, kRow, "create_classroom_button", 26);
    popup->createClassroomName = Input("ClassroomName", rooms, kInset, 88.0f, kInner, "classroom_name_hint");
    popup->classRoomDescription = Input("ClassroomDescription", rooms, kInset, 160.0f, kInner,
                                        "classroom_description_hint");
    Text("TypeLabel", rooms, kInset, 228.0f, kInner, 36.0f, "class_type_label", 20);
    popup->classesTypesDropdown = Dropdown("ClassesTypesDropdown", rooms, kInset, 264.0f, kInner);
    auto* createRoom = Button("CreateClassroomButton", rooms, kInset, formButtonsY, half, "create", UiLayout::kPrimary);
    auto* cancelRoom = Button("CancelButton", rooms, kInset + half + 16.0f, formButtonsY, half, "cancel",
                              UiLayout::kNeutral, UiLayout::kDark);
    createRoom->onClick.AddPersistentListener(self, &ClassRoomList::CreateClassroom);
    cancelRoom->onClick.AddPersistentListener(self, &ClassRoomList::HidePanels);
    ZeltorKorvo::UI::DialogKeys::Ensure(rooms->gameObject())->defaultButton = createRoom;
    return popup;
}

engine::GameObject* ClassroomPopupsBuilder::BuildSparkCardTemplate(engine::Transform* canvas) {
    constexpr float kWidth = 440.0f;
    constexpr float kHeight = 668.0f;
    constexpr float kPad = 16.0f;
    auto* holder = UiLayout::Place("ClassroomTemplates", canvas, 0.0f, 0.0f, 0.0f, 0.0f);
    holder->gameObject()->SetActive(false);
    auto* rt = UiLayout::Place("SparkCard", holder, 0.0f, 0.0f, kWidth, kHeight);
    engine::GameObject* go = rt->gameObject();
    go->SetActive(false);
    go->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    auto* card = go->AddComponent<ZeltorKorvo::AssingSparkCard>();
    engine::Ref<ZeltorKorvo::AssingSparkCard> self(card);
    auto* cover = UiLayout::Place("Cover", rt, 0.0f, 0.0f, kWidth, 220.0f)->gameObject()->AddComponent<engine::ui::Image>();
    cover->SetColor(Color::White());
    cover->SetSprite(UiLayout::SolidSprite(UiLayout::kNeutral, "spark_cover_default"));
    card->coverImage = cover;
    auto* spinner = Text("Spinner", rt, 0.0f, 90.0f, kWidth, 40.0f, "loading", 22, TextAnchor::MiddleCenter);
    card->spinner = spinner->gameObject();
    auto* play = UiLayout::Place("PlayImage", rt, kWidth - 56.0f, 176.0f, 40.0f, 40.0f);
    play->gameObject()->AddComponent<engine::ui::Image>()->SetColor(UiLayout::kPrimary);
    card->playImage = play->gameObject();
    card->title = Text("Title", rt, kPad, 232.0f, kWidth - 2 * kPad, 44.0f, "", 26);
    auto* avatar = UiLayout::Place("Avatar", rt, kPad, 284.0f, 48.0f, 48.0f)->gameObject()->AddComponent<engine::ui::Image>();
    avatar->SetColor(Color::White());
    avatar->SetSprite(UiLayout::SolidSprite(UiLayout::kNeutral, "spark_avatar_default"));
    card->avatarImage = avatar;
    card->user = Text("User", rt, kPad + 60.0f, 284.0f, kWidth - 2 * kPad - 60.0f, 48.0f, "", 22);
    constexpr float kLabel = 196.0f;
    constexpr float kValueX = kPad + kLabel + 16.0f;
    Text("FromLabel", rt, kPad, 340.0f, kLabel, 32.0f, "spark_from", 20);
    card->fromAssignerText = Text("FromAssigner", rt, kValueX, 340.0f, kWidth - kPad - kValueX, 32.0f, "", 20);
    Text("DueLabel", rt, kPad, 374.0f, kLabel, 32.0f, "assign_due_date", 20);
    card->dueDateText = Text("DueDate", rt, kValueX, 374.0f, kWidth - kPad - kValueX, 32.0f, "", 20);
    card->content = Text("Message", rt, kPad, 410.0f, kWidth - 2 * kPad, 60.0f, "", 20, TextAnchor::UpperLeft);
    const float half = (kWidth - 3 * kPad) / 2;
    auto button = [&](const char* name, float x, float y, float w, const char* key, const Color& fill,
                      const Color& ink) {
        auto* b = UiLayout::MakeButton(name, rt, y, key, fill, ink);
        Fit(b, x, y, w, 52.0f);
        return b;
    };
    card->createSparkButton = button("CreateSparkButton", kPad, 480.0f, kWidth - 2 * kPad, "spark_create",
                                     UiLayout::kPrimary, Color::White());
    card->playButton = button("PlayButton", kPad, 540.0f, half, "spark_play", UiLayout::kSecondary, Color::White());
    card->reviewButton = button("ReviewButton", 2 * kPad + half, 540.0f, half, "spark_review", UiLayout::kSecondary,
                                Color::White());
    card->assignButton = button("AssignButton", kPad, 600.0f, half, "assign", UiLayout::kNeutral, UiLayout::kDark);
    card->deleteButton = button("DeleteButton", 2 * kPad + half, 600.0f, half, "spark_delete", UiLayout::kBadge,
                                Color::White());
    card->createSparkButton->onClick.AddPersistentListener(self, &ZeltorKorvo::AssingSparkCard::OnCreateSpark);
    card->playButton->onClick.AddPersistentListener(self, &ZeltorKorvo::AssingSparkCard::OnPlay);
    card->reviewButton->onClick.AddPersistentListener(self, &ZeltorKorvo::AssingSparkCard::OnReviewButtonSelected);
    card->assignButton->onClick.AddPersistentListener(self, &ZeltorKorvo::AssingSparkCard::OnAssign);
    card->deleteButton->onClick.AddPersistentListener(self, &ZeltorKorvo::AssingSparkCard::OnDelete);
    return go;
}

engine::GameObject* ClassroomPopupsBuilder::BuildTeacherSparkList(engine::Transform* canvas) {
    constexpr float kCardHeight = 900.0f;
    constexpr float kCardRow = 112.0f;
    auto* card = Card("TeacherSparkList", canvas, 30.0f, kCardHeight);
    engine::GameObject* go = card->parent()->gameObject();
    auto* popup = go->AddComponent<TeacherSparkListController>();
    engine::Ref<TeacherSparkListController> self(popup);

    auto* lists = UiLayout::Place("SparkListWindows", card, 0.0f, 0.0f, kCardWidth, kCardHeight);
    popup->sparkListWindows = lists->gameObject();
    Text("Title", lists, kInset, 16.0f, kInner, kRow, "teacher_sparks_title", 28);
    popup->classesDropdown = Dropdown("ClassesDropdown", lists, kInset, 80.0f, kInner);
    popup->classesDropdown->onValueChanged.AddPersistentListener(self, &TeacherSparkListController::OnClassDropdownChanges);
    auto* tabs = UiLayout::Place("Tabs", lists, kInset, 148.0f, kInner, kRow);
    auto* group = tabs->gameObject()->AddComponent<engine::ui::ToggleGroup>();
    const float tabWidth = (kInner - 8.0f) / 2;
    auto* sparks = Tab("SparksTab", tabs, 0.0f, tabWidth, "teacher_sparks_tab", nullptr);
    auto* resources = Tab("ResourcesTab", tabs, tabWidth + 8.0f, tabWidth, "teacher_resources_tab", nullptr);
    sparks->SetIsOnWithoutNotify(true);
    sparks->SetGroup(group);
    resources->SetGroup(group);
    sparks->onValueChanged.AddPersistentListener(self, [](TeacherSparkListController* p, bool on) {
        if (on) p->FillWithSparks(true);
    });
    resources->onValueChanged.AddPersistentListener(self, [](TeacherSparkListController* p, bool on) {
        if (on) p->FillWithResources(true);
    });
    constexpr float kListTop = 216.0f;
    const float listHeight = kCardHeight - kListTop - kRow - 40.0f;
    auto* list = UiLayout::Place("ResourceList", lists, kInset, kListTop, kInner, listHeight);
    auto* column = list->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = 8.0f;
    column->childForceExpandHeight = false;
    column->childAlignment = TextAnchor::UpperLeft;
    popup->resourceList = list;
    popup->emptyText = Text("EmptyText", lists, kInset, kListTop, kInner, kRow, "", 22, TextAnchor::MiddleCenter);
    popup->emptyText->gameObject()->SetActive(false);
    auto* close = Button("CloseButton", lists, kInset, kCardHeight - kRow - 20.0f, kInner, "close", UiLayout::kNeutral,
                         UiLayout::kDark);
    close->onClick.AddPersistentListener(self, &TeacherSparkListController::Close);

    // The card template, kept inactive.
    auto* templates = UiLayout::Place("Templates", card, 0.0f, 0.0f, 0.0f, 0.0f);
    templates->gameObject()->SetActive(false);
    auto* cardRt = UiLayout::Place("TeacherCard", templates, 0.0f, 0.0f, kInner, kCardRow);
    cardRt->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(kCardRow);
    auto* face = cardRt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(UiLayout::kNeutral);
    auto* tap = cardRt->gameObject()->AddComponent<engine::ui::Button>();
    tap->targetGraphic = face;
    auto* manager = cardRt->gameObject()->AddComponent<TeacherManagerCard>();
    tap->onClick.AddPersistentListener(engine::Ref<TeacherManagerCard>(manager), &TeacherManagerCard::OnClick);
    auto* sparkBody = UiLayout::Place("SparkBody", cardRt, 0.0f, 0.0f, kInner, kCardRow);
    manager->sparkBody = sparkBody->gameObject();
    auto* sparkImage = UiLayout::Place("SparkImage", sparkBody, 8.0f, 16.0f, 80.0f, 80.0f)->gameObject()->AddComponent<engine::ui::Image>();
    sparkImage->SetColor(Color::White());
    sparkImage->raycastTarget = false;
    manager->SparkImage = sparkImage;
    manager->sparkTitle = Text("SparkTitle", sparkBody, 100.0f, 8.0f, kInner - 196.0f, 60.0f, "", 22);
    manager->descSpark = Text("DescSpark", sparkBody, 100.0f, 68.0f, kInner - 196.0f, 36.0f, "", 20);
    auto* resourceBody = UiLayout::Place("ResourceBody", cardRt, 0.0f, 0.0f, kInner, kCardRow);
    manager->resourceBody = resourceBody->gameObject();
    auto* resourceImage = UiLayout::Place("ResourceImage", resourceBody, 8.0f, 16.0f, 80.0f, 80.0f)->gameObject()->AddComponent<engine::ui::Image>();
    resourceImage->SetColor(Color::White());
    resourceImage->raycastTarget = false;
    manager->ResourceImage = resourceImage;
    manager->resourceTitle = Text("ResourceTitle", resourceBody, 100.0f, 12.0f, kInner - 196.0f, 88.0f, "", 22);
    manager->completeText = Text("CompleteText", cardRt, kInner - 88.0f, 0.0f, 80.0f, kCardRow, "", 24,
                                 TextAnchor::MiddleRight);
    for (auto* text : cardRt->gameObject()->GetComponentsInChildren<engine::ui::Text>(true)) text->raycastTarget = false;
    popup->teacherResourcePrefab = manager;

    // A card's students.
    auto* details = UiLayout::Place("Details", card, 0.0f, 0.0f, kCardWidth, kCardHeight);
    details->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    popup->detailsPanel = details->gameObject();
    auto* header = UiLayout::Place("HeaderImage", details, kInset, 16.0f, 80.0f, 80.0f)->gameObject()->AddComponent<engine::ui::Image>();
    header->SetColor(Color::White());
    popup->detailsImage = header;
    popup->detailsTitle = Text("Title", details, kInset + 92.0f, 16.0f, kInner - 92.0f, 44.0f, "", 26);
    popup->detailsDescription = Text("Description", details, kInset + 92.0f, 60.0f, kInner - 92.0f, 40.0f, "", 20);
    auto* rows = UiLayout::Place("ListContainer", details, kInset, 116.0f, kInner, kCardHeight - 116.0f - kRow - 40.0f);
    auto* rowColumn = rows->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    rowColumn->spacing = 0.0f;
    rowColumn->childForceExpandHeight = false;
    rowColumn->childAlignment = TextAnchor::UpperLeft;
    popup->detailsContainer = rows;
    popup->detailsRowTemplate = ReviewRowTemplate(templates)->gameObject();
    auto* back = Button("BackButton", details, kInset, kCardHeight - kRow - 20.0f, kInner, "back", UiLayout::kNeutral,
                        UiLayout::kDark);
    back->onClick.AddPersistentListener(self, &TeacherSparkListController::CloseDetails);
    details->gameObject()->SetActive(false);

    popup->resourceInfoController = BuildResourceInfo(card, templates);
    popup->resourceInfoController->pictureViewerReference = PictureViewer(go->transform());
    popup->postScorePopup = BuildScoreBox(card);
    return go;
}

void ClassroomPopupsBuilder::Build(engine::Transform* canvas, ZeltorKorvo::UI::UIDatabase& db) {
    db.teacherSparkList = BuildTeacherSparkList(canvas);
    db.SparkCard = BuildSparkCardTemplate(canvas);
    ClassRoomList* rooms = BuildClassRoomList(canvas);
    AssignPopup* wizard = BuildAssignPopup(canvas);
    // A class room or student made from the wizard's "create new" shows in its picker.
    rooms->OnStudentCreated.AddPersistentListener(engine::Ref<AssignPopup>(wizard), &AssignPopup::RefreshList);
    db.CreationWindows = rooms->gameObject();
    db.AssignPopup = wizard->gameObject();
}
