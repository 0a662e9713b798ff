/*
 * Lays out two popups in code, one that lists and sends reflections and one that picks who
 * approves a game, and returns the component that runs each. Both functions take the same path: an
 * overlay object goes on the canvas, the component is added to it with the services, then the
 * card's parts are placed and handed to the component's fields, and the buttons are tied to its
 * handlers. Nothing is kept here between calls, so each call builds another popup.
 */
#include "src/resources/screens/resource_detail_popups_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/games/shell/reflection_item.h"
#include "src/resources/screens/reflections_popup.h"
#include "src/resources/screens/resource_screen_layout.h"
#include "src/resources/screens/submit_for_approval_popup.h"
#include "src/ui/popup_layout.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::UiLayout;

using P = ResourceScreenLayout;

}  // namespace

ReflectionsPopup* ResourceDetailPopupsBuilder::BuildReflections(Transform* canvas,
                                                                const ResourceScreenServices& services) {
    using ZeltorKorvo::UI::PopupLayout;
    GameObject* go = PopupLayout::Overlay("ScreenReflectionsPopup", canvas);
    auto* popup = go->AddComponent<ReflectionsPopup>(services);
    // The button listeners get this Ref rather than the raw pointer.
    Ref<ReflectionsPopup> self(popup);
    const float cardW = UiLayout::kWidth - 40.0f;
    const float cardH = UiLayout::kHeight - 120.0f;
    auto* card = PopupLayout::Card("Card", go->transform(), 20.0f, 60.0f, cardW, cardH);
    const float innerW = cardW - 40.0f;
    popup->title = PopupLayout::Label("Title", card, 20.0f, 14.0f, innerW, 52.0f, "", 22, TextAnchor::MiddleCenter);
    // The lower parts are measured up from the card's foot. Buttons 64 high at cardH - 84 leave a
    // margin of 20 below them, and an input 72 high placed 84 above the buttons leaves a gap of 12
    // between the two.
    const float buttonsY = cardH - 84.0f;
    const float inputY = buttonsY - 84.0f;
    // The list takes the height that is left: it starts at 76, under the title that ends at 66,
    // and is inputY - 88 high, so it stops at inputY - 12. The 88 is the 76 of the top plus that
    // gap of 12, so the two numbers have to change together.
    popup->content = PopupLayout::ScrollList("List", card, 20.0f, 76.0f, innerW, inputY - 88.0f, 6.0f);
    // The row: "<user> says:" over the comment, the picture on the left.
    auto* row = UiLayout::Place("ReflectionItem", card, 0.0f, 0.0f, innerW - 12.0f, 96.0f);
    row->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.94f, 0.95f, 0.98f, 1.0f));
    auto* item = row->gameObject()->AddComponent<ZeltorKorvo::UI::ReflectionItem>();
    auto* picture = UiLayout::Place("Picture", row, 12.0f, 16.0f, 64.0f, 64.0f);
    item->image = picture->gameObject()->AddComponent<engine::ui::Image>();
    item->image->preserveAspect = true;
    item->image->raycastTarget = false;
    picture->gameObject()->SetActive(false);
    // Centred on the picture: 28 + 16 and 12 + 32 both give 44 across, 32 + 16 and 16 + 32 both
    // give 48 down. Moving or resizing one means moving the other.
    auto* spinner = UiLayout::Place("Spinner", row, 28.0f, 32.0f, 32.0f, 32.0f);
    spinner->gameObject()->AddComponent<engine::ui::Image>()->SetColor(UiLayout::kSecondary);
    spinner->gameObject()->SetActive(false);
    item->spinner = spinner->gameObject();
    // The text column starts at 88, which is the picture's 12 + 64 and a gap of 12. Its width of
    // innerW - 112 ends it at innerW - 24, 12 inside the row's right edge.
    item->titleText =
        PopupLayout::Label("Title", row, 88.0f, 8.0f, innerW - 112.0f, 30.0f, "", 22, TextAnchor::MiddleLeft);
    item->messageText =
        PopupLayout::Label("Message", row, 88.0f, 40.0f, innerW - 112.0f, 50.0f, "", 20, TextAnchor::UpperLeft);
    // The row is only a pattern for the popup's items. It hangs on the card itself, not in the
    // list's content, so it has to stay inactive or it would show over the title.
    row->gameObject()->SetActive(false);
    popup->reflectionItemPrefab = row->gameObject();
    popup->inputField =
        PopupLayout::MakeInput("ReflectionInput", card, 20.0f, inputY, innerW, 72.0f, "reflections_input", false);
    // The cast gives null when the input's placeholder is not a Text, so this field may be empty.
    popup->placeholder = dynamic_cast<engine::ui::Text*>(popup->inputField->placeholder.Get());
    // The note fills the same rectangle as the input field, so only one of the two should be
    // visible at a time. It starts hidden.
    auto* guestNote =
        PopupLayout::Label("GuestNote", card, 20.0f, inputY, innerW, 72.0f, "", 22, TextAnchor::MiddleCenter);
    guestNote->gameObject()->SetActive(false);
    popup->guestNote = guestNote;
    // Two equal buttons with 16 between them: the second starts at 20 + buttonW + 16, hence the 36
    // below. With an innerW of 400 each is 192 wide, and the second runs from 228 to 420, the
    // right edge of the inner area.
    const float buttonW = (innerW - 16.0f) / 2;
    PopupLayout::MakeButton("CancelButton", card, 20.0f, buttonsY, buttonW, 64.0f, "cancel", PopupLayout::kNeutral,
                            PopupLayout::kDark)
        ->onClick.AddPersistentListener(self, &ReflectionsPopup::OnCancel);
    auto* submit = PopupLayout::MakeButton("SubmitButton", card, 36.0f + buttonW, buttonsY, buttonW, 64.0f,
                                           "reflections_submit", PopupLayout::kPrimary);
    submit->onClick.AddPersistentListener(self, &ReflectionsPopup::OnSubmit);
    popup->submitButton = submit->gameObject();
    return popup;
}

Popups::SubmitForApprovalPopup* ResourceDetailPopupsBuilder::BuildSubmitForApproval(
    Transform* canvas, const ResourceScreenServices& services) {
    using ZeltorKorvo::UI::PopupLayout;
    using ZeltorKorvoGames::UI::Popups::SubmitForApprovalPopup;
    GameObject* go = PopupLayout::Overlay("ScreenSubmitForApprovalPopup", canvas);
    auto* popup = go->AddComponent<SubmitForApprovalPopup>(services);
    Ref<SubmitForApprovalPopup> self(popup);
    // The height is fixed by the contents: buttons at 246 and 64 high end at 310, which leaves 20
    // below them.
    auto* card = PopupLayout::Card("Card", go->transform(), 20.0f, 300.0f, UiLayout::kWidth - 40.0f, 330.0f);
    const float innerW = UiLayout::kWidth - 80.0f;
    // This text and the NormalFields group share one rectangle, as two faces of the same popup.
    // Neither is hidden here, so the choice between them is left to the component.
    popup->submitToAdminText =
        PopupLayout::Label("SubmitToAdmin", card, 20.0f, 20.0f, innerW, 150.0f, "", 26, TextAnchor::MiddleCenter);
    auto* fields = UiLayout::Place("NormalFields", card, 20.0f, 20.0f, innerW, 150.0f);
    popup->normalFields = fields->gameObject();
    popup->submitToText =
        PopupLayout::Label("SubmitTo", fields, 0.0f, 0.0f, innerW, 60.0f, "", 24, TextAnchor::MiddleLeft);
    // The dropdown ends at 76 + 60 = 136, inside the 150 of its group.
    auto* drt = UiLayout::Place("ApproverDropdown", fields, 0.0f, 76.0f, innerW, 60.0f);
    auto* face = drt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(Color(0.93f, 0.94f, 0.96f, 1.0f));
    auto* list = drt->gameObject()->AddComponent<engine::ui::Dropdown>();
    list->targetGraphic = face;
    list->captionText =
        P::TextAt("Label", drt, 12.0f, 0.0f, innerW - 24.0f, 60.0f, "", 24, TextAnchor::MiddleLeft, P::kInk);
    popup->dropdown = list;
    const float buttonW = (innerW - 16.0f) / 2;
    PopupLayout::MakeButton("CancelButton", card, 20.0f, 246.0f, buttonW, 64.0f, "cancel", PopupLayout::kNeutral,
                            PopupLayout::kDark)
        ->onClick.AddPersistentListener(self, &SubmitForApprovalPopup::OnCancel);
    popup->submitButton = PopupLayout::MakeButton("SubmitButton", card, 36.0f + buttonW, 246.0f, buttonW, 64.0f,
                                                  "submit_for_approval", PopupLayout::kPrimary);
    popup->submitButton->onClick.AddPersistentListener(self, &SubmitForApprovalPopup::OnSubmit);
    return popup;
}

}  // namespace ZeltorKorvoGames::UI::Screens
