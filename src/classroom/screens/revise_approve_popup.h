#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/classroom/screens/classroom_services.h"
#include "src/data/game_id.h"

namespace engine::ui {
class InputField;
class Text;
}
class IApprovalService;

namespace ZeltorKorvoGames::UI::Popups {

// Approves a student's resource or sends it back with a message; or, for the student who
// made it, sends a resource that came back to review again. A teacher's success lands on
// the class details screen with the outcome, a student's stays; a refused request keeps
// the popup open.
class ReviseApprovePopup : public engine::Component {
public:
    explicit ReviseApprovePopup(Screens::ClassroomServices services) : services_(std::move(services)) {}
    const Screens::ClassroomServices& services() const { return services_; }

    engine::Ref<engine::ui::InputField> message;
    engine::Ref<engine::ui::Text> submitText;
    engine::Ref<engine::ui::Text> heading;
    int resourceId = 0;
    // 6 approves, 5 sends back, 2 sends to review again.
    int approvalStatus = 6;
    // Run with the status the service took, before the popup closes.
    std::function<void(int status)> onStatusChanged;
    std::string completeMessage;
    UI::Screens::GameID gameID = UI::Screens::GameID::noGame;

    void OpenForAprove();
    void OpenForReject();
    // The student's own resource, sent back by the teacher, goes to review again.
    void OpenForRevision();
    void OpenWithResourceId(int id, UI::Screens::GameID game);
    void OnSubmit();
    void OnCancel() { Close(); }
    void Close();

private:
    Screens::ClassroomServices services_;
};

}  // namespace ZeltorKorvoGames::UI::Popups
