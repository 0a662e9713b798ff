/*
 * Assembles the resource panel with its question and answer templates, and connects their buttons
 * to the methods that serve them. Build passes the services on, then returns the panel hidden; the
 * controller's Init shows it, and each copied question is switched on once filled. Positions
 * derive from the shared card width, inset and row height, so changing one of those moves whatever
 * depends on it. The picture viewer is built by a separate call and isn't linked to the panel
 * here.
 */
#include "src/classroom/resource_info_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/media/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/classroom/classroom_popup_layout.h"
#include "src/classroom/classroom_window_services.h"
#include "src/classroom/question_object.h"
#include "src/classroom/resource_info_controller.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/ui/popup_layout.h"
#include "src/ui/ui_layout.h"

using engine::Color;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

using ZeltorKorvo::UI::UiLayout;

namespace {

using P = ClassroomPopupLayout;

// Makes the card that the controller copies for each question and the row that the card copies for
// each answer. Both stay inactive under `templates`; whoever makes a copy switches it on.
QuestionObject* QuestionTemplate(engine::Transform* templates, float width, const ClassroomWindowServices& services) {
    constexpr float kHead = 96.0f;
    constexpr float kAnswer = 40.0f;
    auto* rt = UiLayout::Place("Question", templates, 0.0f, 0.0f, width, kHead);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(UiLayout::kNeutral);
    auto* question = rt->gameObject()->AddComponent<QuestionObject>();
    question->audioManager = services.audioManager;
    engine::Ref<QuestionObject> self(question);
    question->questionText = P::Text("QuestionText", rt, 8.0f, 2.0f, width - 16.0f, 44.0f, "", 20);
    // Margins of 8 at both sides and two gaps of 8 come off before dividing: a width of 400 gives
    // (400 - 16 - 16) / 3, about 122.7 for each button.
    const float buttonWidth = (width - 16.0f - 2 * 8.0f) / 3;
    auto button = [&](const std::string& name, int i, const std::string& key) {
        const float x = 8.0f + static_cast<float>(i) * (buttonWidth + 8.0f);
        return P::SmallButton(name, rt, x, 48.0f, buttonWidth, 44.0f, key, UiLayout::kSecondary);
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
    // Starts right below the head, outside the folded card's height. QuestionObject looks up
    // Header and Answeritems by these names, so renaming either one leaves the answers out.
    auto* header = UiLayout::Place("Header", rt, 0.0f, kHead, width, kAnswer * 12.0f);
    auto* items = UiLayout::Place("Answeritems", header, 8.0f, 0.0f, width - 16.0f, kAnswer * 12.0f);
    auto* column = items->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    // Keeps a few rows from being spread over the column's twelve-row height.
    column->childForceExpandHeight = false;
    column->childAlignment = TextAnchor::UpperLeft;
    question->AnswerItemsParent = header->gameObject();
    // Expand takes this active flag as its state, so starting inactive makes the first press
    // unfold the answers.
    header->gameObject()->SetActive(false);
    // Kept beside the question card and not in its column, so copying the card doesn't bring a
    // spare answer along.
    auto* answer = UiLayout::Place("Answer", templates, 0.0f, 0.0f, width - 16.0f, kAnswer);
    // The column takes a row's height from this element while Expand reads the rectangle; both
    // come from kAnswer, so the card grows by what its rows occupy.
    answer->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(kAnswer);
    answer->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    P::Text("Text", answer, 12.0f, 0.0f, width - 40.0f, kAnswer, "", 18)->raycastTarget = false;
    answer->gameObject()->SetActive(false);
    question->_answerItem = answer->gameObject();
    question->questionItem = answer;
    question->itemsColors[0] = Color(0.72f, 0.92f, 0.74f, 1.0f);
    question->itemsColors[1] = Color(1.0f, 0.84f, 0.82f, 1.0f);
    question->questionText->raycastTarget = false;
    rt->gameObject()->SetActive(false);
    return question;
}

}  // namespace

ResourceInfoController* ResourceInfoBuilder::Build(engine::Transform* card, engine::Transform* templates,
                                                   const ClassroomWindowServices& services) {
    constexpr float kHeight = 900.0f;
    auto* rt = UiLayout::Place("ResourceInfo", card, 0.0f, 0.0f, P::kCardWidth, kHeight);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    auto* panel = rt->gameObject()->AddComponent<ResourceInfoController>();
    panel->webService = services.service;
    panel->eventManager = services.events;
    panel->resourceService = services.resourceService;
    panel->uiDatabase = services.uiDatabase;
    engine::Ref<ResourceInfoController> self(panel);
    auto* icon =
        UiLayout::Place("Icon", rt, P::kInset, 16.0f, 96.0f, 96.0f)->gameObject()->AddComponent<engine::ui::Image>();
    icon->SetColor(Color::White());
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    panel->icon = icon;
    panel->Title = P::Text("Title", rt, P::kInset + 108.0f, 16.0f, P::kInner - 108.0f, 44.0f, "", 24);
    panel->Description = P::Text("Description", rt, P::kInset + 108.0f, 62.0f, P::kInner - 108.0f, 50.0f, "", 18);
    constexpr float kListTop = 124.0f;
    // Leaves room for two button rows, each with 20 below it. If kRow were 60, the actions would
    // start at 900 - 120 - 40 = 740 and the back button at 900 - 60 - 20 = 820.
    const float actionsY = kHeight - 2 * P::kRow - 2 * 20.0f;
    // The list fills the space between the head and the actions, less 12: with the actions at 740
    // its height is 740 - 124 - 12 = 604.
    auto* questions = ZeltorKorvo::UI::PopupLayout::ScrollList("Questions", rt, P::kInset, kListTop, P::kInner,
                                                               actionsY - kListTop - 12.0f, 8.0f);
    panel->questionsParent = questions;
    // The questions stand out as cards on the panel's white.
    questions->parent()->gameObject()->GetComponent<engine::ui::Image>()->SetColor(Color::White());
    panel->questionItem = QuestionTemplate(templates, P::kInner - 12.0f, services);
    // Both gaps come off first, so the reject button ends exactly at the inner edge: 3 * third +
    // 16 = kInner.
    const float third = (P::kInner - 2 * 8.0f) / 3;
    panel->playButton = P::Button("PlayButton", rt, P::kInset, actionsY, third, "review_play", UiLayout::kSecondary);
    panel->approveButton =
        P::Button("ApproveButton", rt, P::kInset + third + 8.0f, actionsY, third, "approve", UiLayout::kPrimary);
    panel->rejectButton =
        P::Button("RejectButton", rt, P::kInset + 2 * (third + 8.0f), actionsY, third, "reject", UiLayout::kBadge);
    panel->playButton->onClick.AddPersistentListener(self, &ResourceInfoController::OnPlay);
    panel->approveButton->onClick.AddPersistentListener(self, &ResourceInfoController::ApproveResource);
    panel->rejectButton->onClick.AddPersistentListener(self, &ResourceInfoController::RejectResource);
    auto* back = P::Button("BackButton", rt, P::kInset, kHeight - P::kRow - 20.0f, P::kInner, "back", UiLayout::kNeutral,
                           UiLayout::kDark);
    back->onClick.AddPersistentListener(self, &ResourceInfoController::Close);
    rt->gameObject()->SetActive(false);
    return panel;
}

// Takes the viewer as ImageInspectorPopup builds it and resizes its picture to a square of the
// card's inner width. A viewer without a picture is returned as it is.
ImageInspectorPopup* ResourceInfoBuilder::BuildPictureViewer(engine::Transform* root) {
    ImageInspectorPopup* viewer = ImageInspectorPopup::Build(root);
    if (viewer->popupImage) {
        RectTransform::Cast(viewer->popupImage->transform())->SetSizeDelta(engine::Vector2(P::kInner, P::kInner));
    }
    return viewer;
}
