/*
 * Fills a two-answer popup and runs the action that belongs to the chosen answer. Show sets the
 * texts; OnYes and OnNo each run their action, if one is set, and then close.
 */
#include "src/ui/confirmation_popup.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/core/localized_text.h"

namespace ZeltorKorvoGames::UI::Popups {

void ConfirmationPopup::Show(const std::string& title, const std::string& body, const std::string& yes,
                             const std::string& no) {
    PopupMessage(title, body);
    // Each label is paired with its text, so a popup lacking one label still gets the other.
    for (auto [label, text] : {std::pair{yesText.Get(), &yes}, std::pair{noText.Get(), &no}}) {
        if (label == nullptr) continue;
        // The question's own words replace the label's localised default for good.
        if (auto* localized = label->gameObject()->GetComponent<LocalizedText>()) engine::Object::Destroy(localized);
        label->SetText(*text);
    }
}

void ConfirmationPopup::OnYes() {
    // The action runs while the popup is still open; without an action the answer only closes it.
    if (onYes) onYes();
    ClosePopup();
}

void ConfirmationPopup::OnNo() {
    if (onNo) onNo();
    ClosePopup();
}

}  // namespace ZeltorKorvoGames::UI::Popups
