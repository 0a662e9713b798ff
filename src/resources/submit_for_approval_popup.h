#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "src/data/user_data.h"
#include "src/ui/popup.h"

namespace ZeltorKorvo {
class PopupManager;
class User;
}
namespace ZeltorKorvo::Models {
struct Approvers;
}
namespace ZeltorKorvo::Web {
class WebService;
}

// Sends one's own resource for approval: a student picks the approver among their parents
// and teachers; anyone else sends it straight to the administrators' review. It stays
// open until the submission succeeds or the user cancels.
class SubmitForApprovalPopup : public ZeltorKorvo::Popup {
public:
    // A picker entry that carries the approver's record.
    class UserOption : public engine::ui::Dropdown::OptionData {
    public:
        explicit UserOption(std::string label) : OptionData(std::move(label)) {}
        ZeltorKorvo::Models::UserData userData;
    };

    engine::Ref<engine::ui::Dropdown> usersPicker;
    engine::Ref<engine::GameObject> spinner;
    engine::Ref<engine::ui::Button> submitButton;
    engine::Ref<engine::ui::Text> headerText;
    // --- Set by the builder ---
    ZeltorKorvo::Web::WebService* webService = nullptr;
    ZeltorKorvo::PopupManager* popupManager = nullptr;
    // The hub's record of the signed-in user: a student picks the approver.
    const ZeltorKorvo::User* user = nullptr;
    int resourceID = 0;

    void Initialize() override;
    void SetResourceID(int id);
    void Refresh();
    void LoadUsers();
    void OnSubmit();
    void OnCancel();
    void Close();

    // Fills the picker from an approvers reply: parents first, then teachers.
    void ShowApprovers(const ZeltorKorvo::Models::Approvers& approvers);

private:
    bool IsStudent() const;
};
