/*
 * Lays out two modal cards, one for reviewing a resource and one for submitting it, and wires
 * their buttons to the popup components. Both start from Card, which makes an inactive root over
 * the whole canvas with a dimmer and a centred white card. The popup component sits on that root,
 * so deactivating it hides dimmer and card together. Controls come from the UiLayout helpers at
 * full-width size, and Fit then gives them their size and place inside the card.
 */
#include "src/resources/approval_popup_builder.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/core/localized_text.h"
#include "src/resources/approval_popup.h"
#include "src/resources/resource_window_services.h"
#include "src/resources/submit_for_approval_popup.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo {

using UI::UiLayout;

namespace {

constexpr float kCardWidth = 480.0f;
constexpr float kInset = 20.0f;
// 480 less an inset of 20 on both sides leaves 440 for the controls.
constexpr float kInner = kCardWidth - 2 * kInset;

// A dimmer over the whole canvas and a white card in its middle.
engine::ui::RectTransform* Card(const std::string& name, engine::Transform* canvas, float width, float height,
                                float cardHeight) {
    auto* rt = UiLayout::Fill(name, canvas);
    // Switched off before anything is added below it, so a half-built popup never shows.
    rt->gameObject()->SetActive(false);
    UiLayout::Panel("Dimmer", rt, engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
    // The spare room is split evenly: on a 540 x 960 canvas a card 520 high lands at x = 30, y =
    // 220.
    auto* card = UiLayout::Place("Card", rt, (width - kCardWidth) / 2, (height - cardHeight) / 2, kCardWidth, cardHeight);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(engine::Color::White());
    return card;
}

// Moves a control built for the full-width layout into the card.
void Fit(engine::Component* widget, float x, float y, float w) {
    auto* widgetRect = engine::ui::RectTransform::Cast(widget->transform());
    widgetRect->SetSizeDelta(engine::Vector2(w, UiLayout::kControlHeight));
    // Callers count y downwards from the card's top, while anchored positions grow upwards, hence
    // the sign: y = 250 becomes -250.
    widgetRect->SetAnchoredPosition(engine::Vector2(x, -y));
}

}  // namespace

engine::GameObject* ApprovalPopupBuilder::Build(engine::Transform* canvas, float width, float height,
                                                const ResourceWindowServices& services) {
    constexpr float kCardHeight = 520.0f;
    auto* card = Card("ApprovalPopup", canvas, width, height, kCardHeight);
    // Card returns the inner card, but the popup belongs on its parent, the root that is switched
    // on and off.
    engine::GameObject* go = card->parent()->gameObject();
    auto* popup = go->AddComponent<ApprovalPopup>();
    popup->WebService = services.service;
    popup->popupManager = services.popups;
    auto* title = UiLayout::AddText(UiLayout::Place("Title", card, kInset, 20.0f, kInner, 90.0f), "review_game", 28,
                                    engine::ui::TextAnchor::MiddleCenter, UiLayout::kDark);
    title->gameObject()->AddComponent<LocalizedText>()->key = "review_game";

    auto* input = UiLayout::MakeInput("Message", card, 130.0f, "review_message_hint", false);
    Fit(input, kInset, 130.0f, kInner);
    popup->message = input;
    // The field stands out from the white card.
    input->gameObject()->GetComponent<engine::ui::Image>()->SetColor(UiLayout::kNeutral);
    // Two buttons and a gap of 20 share the 440: each is 210 wide. Approve spans 20 to 230 and
    // reject 250 to 460, which leaves the same inset of 20 at the right edge.
    const float half = (kInner - 20.0f) / 2;
    auto* approve = UiLayout::MakeButton("ApproveButton", card, 250.0f, "approve", UiLayout::kPrimary);
    Fit(approve, kInset, 250.0f, half);
    auto* reject = UiLayout::MakeButton("RejectButton", card, 250.0f, "reject", UiLayout::kBadge);
    Fit(reject, kInset + half + 20.0f, 250.0f, half);
    auto* close = UiLayout::MakeButton("CloseButton", card, kCardHeight - 20.0f - UiLayout::kControlHeight, "close",
                                       UiLayout::kNeutral, UiLayout::kDark);
    Fit(close, kInset, kCardHeight - 20.0f - UiLayout::kControlHeight, kInner);
    popup->AproveButton = approve->gameObject();
    popup->RejectButton = reject->gameObject();
    engine::Ref<ApprovalPopup> self(popup);
    approve->onClick.AddPersistentListener(self, &ApprovalPopup::OnApprove);
    reject->onClick.AddPersistentListener(self, &ApprovalPopup::OnReject);
    close->onClick.AddPersistentListener(self, &ApprovalPopup::Close);
    return go;
}

engine::GameObject* ApprovalPopupBuilder::BuildSubmitPopup(engine::Transform* canvas, float width, float height,
                                                           const ResourceWindowServices& services) {
    constexpr float kCardHeight = 420.0f;
    auto* card = Card("SubmitForApprovalPopup", canvas, width, height, kCardHeight);
    engine::GameObject* go = card->parent()->gameObject();
    auto* popup = go->AddComponent<SubmitForApprovalPopup>();
    popup->webService = services.service;
    popup->popupManager = services.popups;
    popup->user = services.user;
    // Unlike the review popup's title, the header gets no LocalizedText; the popup component is
    // handed the text itself.
    popup->headerText = UiLayout::AddText(UiLayout::Place("Header", card, kInset, 16.0f, kInner, 124.0f), "submit_to", 24,
                                          engine::ui::TextAnchor::MiddleCenter, UiLayout::kDark);
    auto* picker = UiLayout::MakeDropdown("UsersPicker", card, 150.0f);
    Fit(picker, kInset, 150.0f, kInner);
    picker->gameObject()->GetComponent<engine::ui::Image>()->SetColor(UiLayout::kNeutral);
    popup->usersPicker = picker;
    // The spinner takes exactly the picker's rectangle, so the two are alternatives for one place.
    // If the picker moves, the spinner has to move with it.
    auto* spinner = UiLayout::AddText(UiLayout::Place("Spinner", card, kInset, 150.0f, kInner, UiLayout::kControlHeight),
                                      "loading", 26, engine::ui::TextAnchor::MiddleCenter, UiLayout::kDark);
    spinner->gameObject()->AddComponent<LocalizedText>()->key = "loading";
    popup->spinner = spinner->gameObject();
    const float half = (kInner - 20.0f) / 2;
    // Measured up from the card's bottom edge, so a change of kCardHeight carries the buttons
    // along and keeps the gap of 20 below them.
    const float buttonsY = kCardHeight - 20.0f - UiLayout::kControlHeight;
    auto* submit = UiLayout::MakeButton("SubmitButton", card, buttonsY, "submit", UiLayout::kPrimary);
    Fit(submit, kInset, buttonsY, half);
    auto* cancel = UiLayout::MakeButton("CancelButton", card, buttonsY, "cancel", UiLayout::kNeutral, UiLayout::kDark);
    Fit(cancel, kInset + half + 20.0f, buttonsY, half);
    popup->submitButton = submit;
    engine::Ref<SubmitForApprovalPopup> self(popup);
    submit->onClick.AddPersistentListener(self, &SubmitForApprovalPopup::OnSubmit);
    cancel->onClick.AddPersistentListener(self, &SubmitForApprovalPopup::OnCancel);
    return go;
}

}  // namespace ZeltorKorvo
