#include "src/ui/confirmation_popup.h"

#include "engine/ui/text.h"

namespace ZeltorKorvoGames::UI::Popups {

void ConfirmationPopup::Show(const std::string& title, const std::string& body, const std::string& yes,
                             const std::string& no) {
    PopupMessage(title, body);
    if (auto* label = yesText.Get()) label->SetText(yes);
    if (auto* label = noText.Get()) label->SetText(no);
}

void ConfirmationPopup::OnYes() {
    if (onYes) onYes();
    ClosePopup();
}

void ConfirmationPopup::OnNo() {
    if (onNo) onNo();
    ClosePopup();
}

}  // namespace ZeltorKorvoGames::UI::Popups
