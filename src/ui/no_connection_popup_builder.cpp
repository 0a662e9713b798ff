/*
 * Builds the notice as one inactive tree: a half-transparent black layer over the canvas, a white
 * card centred on it, and a message and two buttons on the card. The text and button references go
 * into a ConfirmationPopup on the root, and the clicks are bound here to its OnConfirm and
 * OnCancel. The caller gets the root object, which has to be activated to show the notice.
 */
#include "src/ui/no_connection_popup_builder.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/ui/notification_popup.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::UI {

engine::GameObject* NoConnectionPopupBuilder::Build(engine::Transform* canvas, float width, float height) {
    constexpr float kCardWidth = 480.0f;
    constexpr float kCardHeight = 340.0f;
    constexpr float kInset = 20.0f;
    constexpr float kButtonWidth = 200.0f;
    auto* rt = UiLayout::Fill("NoConnectionPopup", canvas);
    engine::GameObject* go = rt->gameObject();
    // Switched off before its parts are added, so a half-built notice never shows.
    go->SetActive(false);
    UiLayout::Panel("Dimmer", rt, engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* card = UiLayout::Place("Card", rt, (width - kCardWidth) / 2, (height - kCardHeight) / 2, kCardWidth, kCardHeight);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(engine::Color::White());
    auto* popup = go->AddComponent<Panels::ConfirmationPopup>();
    popup->notificationMessage =
        UiLayout::AddText(UiLayout::Place("Message", card, kInset, 24.0f, kCardWidth - 2 * kInset, 180.0f), "", 26,
                          engine::ui::TextAnchor::MiddleCenter, UiLayout::kDark);
    // Top edge of the button row, measured down from the card's top so that 24 units stay free
    // below the buttons.
    const float buttonsY = kCardHeight - 24.0f - UiLayout::kControlHeight;
    const auto place = [&](engine::ui::Button* button, float x) {
        auto* buttonRect = engine::ui::RectTransform::Cast(button->transform());
        buttonRect->SetSizeDelta(engine::Vector2(kButtonWidth, UiLayout::kControlHeight));
        // Offsets here count downwards while the anchored position counts upwards, hence the
        // minus.
        buttonRect->SetAnchoredPosition(engine::Vector2(x, -buttonsY));
    };
    auto* tryAgain = UiLayout::MakeButton("ConfirmButton", card, buttonsY, "try_again", UiLayout::kPrimary);
    place(tryAgain, kInset);
    auto* closeButton = UiLayout::MakeButton("CancelButton", card, buttonsY, "close", UiLayout::kNeutral, UiLayout::kDark);
    // 480 - 20 - 200 gives x = 260; the other button ends at 220, so a gap of 40 stays between
    // them.
    place(closeButton, kCardWidth - kInset - kButtonWidth);
    popup->confirmationButton = tryAgain;
    popup->calcelButton = closeButton;
    engine::Ref<Panels::ConfirmationPopup> self(popup);
    tryAgain->onClick.AddPersistentListener(self, &Panels::ConfirmationPopup::OnConfirm);
    closeButton->onClick.AddPersistentListener(self, &Panels::ConfirmationPopup::OnCancel);
    return go;
}

}  // namespace ZeltorKorvo::UI
