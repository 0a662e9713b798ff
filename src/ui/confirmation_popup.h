#pragma once

#include <functional>
#include <string>

#include "src/ui/simple_popup.h"

namespace ZeltorKorvoGames::UI::Popups {

// A yes/no question. Callers set onYes and onNo themselves; the actions stay set after
// the popup closes.
class ConfirmationPopup : public SimplePopup {
public:
    std::function<void()> onYes;
    std::function<void()> onNo;
    engine::Ref<engine::ui::Text> yesText;
    engine::Ref<engine::ui::Text> noText;

    void Show(const std::string& title, const std::string& body, const std::string& yes, const std::string& no);
    void OnYes();
    void OnNo();
};

}  // namespace ZeltorKorvoGames::UI::Popups
