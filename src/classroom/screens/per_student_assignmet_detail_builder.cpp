/*
 * Builds the widget tree of the per-student resource screen in code and wires each widget to the
 * screen's fields and handlers. Build lays out the fixed parts once, while question cards and
 * answer rows are made later through factory functions stored on the screen and on each card. The
 * review popup is built under the canvas and handed to the screen, which opens it for approving,
 * rejecting or sending to revision. Registration comes last, when the screen's fields have been
 * filled.
 */
#include "src/classroom/screens/per_student_assignmet_detail_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/classroom/screens/classroom_screen_layout.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/per_student_assignmet_detail.h"
#include "src/classroom/screens/question_card_answer_item.h"
#include "src/classroom/screens/question_card_view.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/classroom/screens/revise_approve_popup.h"
#include "src/core/localized_text.h"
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

using P = ClassroomScreenLayout;

::UI::Screens::QuestionCardAnswerItem* MakeAnswerRow(Transform* parent, const ClassroomServices& services) {
    // The row is 40 narrower than a card row, matching the width of the answers area it goes into.
    auto* rt = UiLayout::Place("AnswerItem", parent, 0.0f, 0.0f, P::kRowW - 40.0f, 44.0f);
    auto* element = rt->gameObject()->AddComponent<engine::ui::LayoutElement>();
    element->SetPreferredHeight(44.0f);
    auto* item = rt->gameObject()->AddComponent<::UI::Screens::QuestionCardAnswerItem>();
    item->background = rt->gameObject()->AddComponent<engine::ui::Image>();
    // The text ends at kRowW - 104, which leaves 16 before the picture at kRowW - 88. The picture
    // ends at kRowW - 48, 8 short of the row's right edge.
    item->text = P::Plain("Text", rt, 12.0f, 0.0f, P::kRowW - 116.0f, 44.0f, 20, TextAnchor::MiddleLeft, Color::White());
    item->picture = P::PictureAt("Picture", rt, P::kRowW - 88.0f, 2.0f, 40.0f, 40.0f, services);
    return item;
}

::UI::Screens::QuestionCardView* MakeQuestionCard(Transform* parent, const ClassroomServices& services) {
    constexpr float kCardH = 270.0f;
    auto* rt = P::Row("QuestionCard", parent, kCardH);
    auto* card = rt->gameObject()->AddComponent<::UI::Screens::QuestionCardView>();
    // From left to right the question ends at kRowW - 156, the sound button starts at kRowW - 150,
    // and the picture runs from kRowW - 78 to kRowW - 66 + 54. Widening one of them means moving
    // the others.
    card->text = P::Plain("Question", rt, 16.0f, 6.0f, P::kRowW - 172.0f, 56.0f, 22, TextAnchor::MiddleLeft);
    card->questionAudio =
        P::SoundAt("SoundButton", rt, P::kRowW - 150.0f, 2.0f, card, &::UI::Screens::QuestionCardView::PlayQuestionAudio,
                   services);
    card->picture = P::PictureAt("Picture", rt, P::kRowW - 78.0f, 4.0f, 66.0f, 60.0f, services);
    // An invisible button with the same rectangle as the picture makes the picture clickable. If
    // the picture is moved or resized, this rectangle has to change with it.
    auto* open = UiLayout::Place("PictureButton", rt, P::kRowW - 78.0f, 4.0f, 66.0f, 60.0f);
    auto* openFace = open->gameObject()->AddComponent<engine::ui::Image>();
    // Zero alpha keeps the picture visible beneath, while the image still serves as the button's
    // target graphic.
    openFace->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* openButton = open->gameObject()->AddComponent<engine::ui::Button>();
    openButton->targetGraphic = openFace;
    openButton->onClick.AddPersistentListener(Ref<::UI::Screens::QuestionCardView>(card),
                                              &::UI::Screens::QuestionCardView::ShowBigImage);
    // The area is 270 - 76 = 194 high, exactly four answer rows with their gaps: 4 * 44 + 3 * 6 =
    // 194. A fifth row would need 244, so more answers call for a taller card.
    auto* answers = UiLayout::Place("Answers", rt, 20.0f, 70.0f, P::kRowW - 40.0f, kCardH - 76.0f);
    auto* group = answers->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    group->spacing = 6.0f;
    // The group only stacks the rows; each keeps the height of 44 it was made with instead of
    // being stretched to fill the area.
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    card->answerItemParent = answers;
    // Captures services by value, because the function is stored on the card and runs after this
    // call has returned, when the reference parameter may no longer be valid.
    card->answerItemPrefab = [services](Transform* answerParent) { return MakeAnswerRow(answerParent, services); };
    return card;
}

ZeltorKorvoGames::UI::Popups::ReviseApprovePopup* BuildReviewPopup(Transform* canvas,
                                                                   const ClassroomServices& services) {
    using ZeltorKorvoGames::UI::Popups::ReviseApprovePopup;
    GameObject* go = PopupLayout::Overlay("ReviseApprovePopup", canvas);
    auto* popup = go->AddComponent<ReviseApprovePopup>(services);
    auto* card = PopupLayout::Card("Card", go->transform(), 20.0f, 280.0f, P::kW - 40.0f, 360.0f);
    popup->message =
        PopupLayout::MakeInput("MessageInput", card, 20.0f, 24.0f, P::kW - 80.0f, 200.0f, "revise_message_hint", true);
    // The card is kW - 40 wide, and 96 is that 40 plus two side margins of 20 and a gap of 16.
    // With kW at 496, half is 200: the buttons cover 20 to 220 and 236 to 436 in a card 456 wide.
    const float half = (P::kW - 96.0f) / 2;
    P::Button("CancelButton", card, 20.0f, 268.0f, half, 68.0f, "cancel", PopupLayout::kNeutral, popup,
              &ReviseApprovePopup::OnCancel, PopupLayout::kDark);
    auto* submit = P::Button("SubmitButton", card, 36.0f + half, 268.0f, half, 68.0f, "approve", P::kGo, popup,
                             &ReviseApprovePopup::OnSubmit);
    // The button is created with the word for approving, but the same popup also rejects and sends
    // to revision, so its text must not stay tied to that one key.
    auto* label = submit->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    // The label's word is set at each opening.
    if (auto* localized = label->gameObject()->GetComponent<LocalizedText>()) engine::Object::Destroy(localized);
    popup->submitText = label;
    return popup;
}

}  // namespace

void PerStudentAssignmetDetailBuilder::Build(Transform* canvas, ScreenManager& manager,
                                             const ClassroomServices& services) {
    using Detail = ::UI::Screens::PerStudentAssignmetDetail;
    // Filled in by MakeScreen; the back glyph and the title are then placed in it.
    Transform* bar = nullptr;
    auto* screen = P::MakeScreen<Detail>("PerStudentAssignmentDetail", canvas, &bar, services);
    P::BackGlyph(bar, screen, &Detail::Back);
    screen->resourceTitle =
        P::Plain("ResourceTitle", bar, 100.0f, 20.0f, P::kW - 120.0f, 70.0f, 28, TextAnchor::MiddleLeft, Color::White());
    Transform* root = screen->transform();
    screen->resourceIcon = P::PictureAt("ResourceIcon", root, 20.0f, 116.0f, 96.0f, 76.0f, services);
    screen->resourceDescription = P::Plain("ResourceDescription", root, 126.0f, 120.0f, P::kListW - 182.0f, 70.0f, 20,
                                           TextAnchor::UpperLeft, P::kMuted);
    screen->resourceAudio =
        P::SoundAt("SoundButton", root, P::kW - 84.0f, 122.0f, screen, &Detail::OnPlayDescriptionAudio, services);
    screen->statusText = P::Plain("StatusText", root, 20.0f, 198.0f, P::kListW, 34.0f, 20, TextAnchor::MiddleLeft);
    screen->questionCardParent = PopupLayout::ScrollList("QuestionList", root, 20.0f, 238.0f, P::kListW, 518.0f, 10.0f);
    // Takes its own copy of services too, as cards are made whenever a resource is shown, long
    // after Build is done.
    screen->questionCardPrefab = [services](Transform* parent) { return MakeQuestionCard(parent, services); };
    P::Button("PlayButton", root, 20.0f, 770.0f, P::kW - 40.0f, 64.0f, "spark_play", P::kGo, screen, &Detail::OnPlay);
    // Approve and revise share the strip at 848 with the send button below, which spans the full
    // width. The two groups must not be visible together; Open shows one or the other by the
    // user's role.
    screen->aproveButton =
        P::Button("ApproveButton", root, 20.0f, 848.0f, P::kHalf, 72.0f, "approve", P::kGo, screen, &Detail::OnApprove);
    screen->reviseButton = P::Button("ReviseButton", root, 40.0f + P::kHalf, 848.0f, P::kHalf, 72.0f, "revise",
                                     UiLayout::kSecondary, screen, &Detail::OnRevise);
    auto* send = P::Button("SendToRevisionButton", root, 20.0f, 848.0f, P::kW - 40.0f, 72.0f, "send_to_revision",
                           UiLayout::kSecondary, screen, &Detail::OnSendToRevision);
    // Stays hidden until Open finds that the user is a student.
    send->gameObject()->SetActive(false);
    screen->sendToRevisionButton = send;
    // Its parent is the canvas and not root, so the popup is not one of the screen's own children.
    screen->submitForAprobalPopUp = BuildReviewPopup(canvas, services);
    P::Register(manager, ClassroomScreenName::PerStudentAssignmentDetail, screen);
}

}  // namespace ZeltorKorvoGames::UI::Screens
