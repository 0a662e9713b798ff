#include "src/resources/approval_popup_builder.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/core/localized_text.h"
#include "src/resources/approval_popup.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo {

using UI::UiLayout;

engine::GameObject* ApprovalPopupBuilder::Build(engine::Transform* canvas, float width, float height) {
    constexpr float kCardWidth = 480.0f;
    constexpr float kCardHeight = 520.0f;
    constexpr float kInset = 20.0f;
    constexpr float kInner = kCardWidth - 2 * kInset;
    auto* rt = UiLayout::Fill("ApprovalPopup", canvas);
    engine::GameObject* go = rt->gameObject();
    go->SetActive(false);
    UiLayout::Panel("Dimmer", rt, engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* card = UiLayout::Place("Card", rt, (width - kCardWidth) / 2, (height - kCardHeight) / 2, kCardWidth, kCardHeight);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(engine::Color::White());
    auto* popup = go->AddComponent<ApprovalPopup>();
    auto* title = UiLayout::AddText(UiLayout::Place("Title", card, kInset, 20.0f, kInner, 90.0f), "review_game", 28,
                                    engine::ui::TextAnchor::MiddleCenter, UiLayout::kDark);
    title->gameObject()->AddComponent<LocalizedText>()->key = "review_game";
    const auto fit = [&](engine::Component* widget, float x, float y, float w) {
        auto* widgetRect = engine::ui::RectTransform::Cast(widget->transform());
        widgetRect->SetSizeDelta(engine::Vector2(w, UiLayout::kControlHeight));
        widgetRect->SetAnchoredPosition(engine::Vector2(x, -y));
    };
    auto* input = UiLayout::MakeInput("Message", card, 130.0f, "review_message_hint", false);
    fit(input, kInset, 130.0f, kInner);
    popup->message = input;
    // The field stands out from the white card.
    input->gameObject()->GetComponent<engine::ui::Image>()->SetColor(UiLayout::kNeutral);
    const float half = (kInner - 20.0f) / 2;
    auto* approve = UiLayout::MakeButton("ApproveButton", card, 250.0f, "approve", UiLayout::kPrimary);
    fit(approve, kInset, 250.0f, half);
    auto* reject = UiLayout::MakeButton("RejectButton", card, 250.0f, "reject", UiLayout::kBadge);
    fit(reject, kInset + half + 20.0f, 250.0f, half);
    auto* close = UiLayout::MakeButton("CloseButton", card, kCardHeight - 20.0f - UiLayout::kControlHeight, "close",
                                       UiLayout::kNeutral, UiLayout::kDark);
    fit(close, kInset, kCardHeight - 20.0f - UiLayout::kControlHeight, kInner);
    popup->AproveButton = approve->gameObject();
    popup->RejectButton = reject->gameObject();
    engine::Ref<ApprovalPopup> self(popup);
    approve->onClick.AddPersistentListener(self, &ApprovalPopup::OnApprove);
    reject->onClick.AddPersistentListener(self, &ApprovalPopup::OnReject);
    close->onClick.AddPersistentListener(self, &ApprovalPopup::Close);
    return go;
}

}  // namespace ZeltorKorvo
