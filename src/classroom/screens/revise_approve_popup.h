#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/data/game_id.h"

namespace engine::ui {
class InputField;
class Text;
}
class IApprovalService;

namespace ZeltorKorvoGames::UI::Popups {

// Approves a student's resource or sends it back with a message. Success lands on the
// class details screen with the outcome; a refused request keeps the popup open.
class ReviseApprovePopup : public engine::Component {
public:
    engine::Ref<engine::ui::InputField> message;
    engine::Ref<engine::ui::Text> submitText;
    engine::Ref<engine::ui::Text> heading;
    int resourceId = 0;
    // 6 approves, 5 sends back.
    int approvalStatus = 6;
    std::string completeMessage;
    UI::Screens::GameID gameID = UI::Screens::GameID::noGame;

    void OpenForAprove();
    void OpenForReject();
    void OpenWithResourceId(int id, UI::Screens::GameID game);
    void OnSubmit();
    void OnCancel() { Close(); }
    void Close();
};

}  // namespace ZeltorKorvoGames::UI::Popups
