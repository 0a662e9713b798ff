#pragma once

#include <functional>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "src/ui/i_approval_popup.h"
#include "src/ui/popup.h"

namespace ZeltorKorvo {
class PopupManager;
}
namespace ZeltorKorvo::Web {
class WebService;
}

// Approves or rejects a resource under review, with an optional message. Openers add it
// with PopupManager::AddPopup, then call Initialize(mode) and SetResourceID, and may set
// onAnyButtonSelected. Its builder gives it the service it sends the review to and the
// popups that tell the outcome.
class ApprovalPopup : public ZeltorKorvo::Popup, public ZeltorKorvo::IApprovalPopup {
public:
    engine::Ref<engine::ui::InputField> message;
    int resourceID = 0;
    ZeltorKorvo::Web::WebService* WebService = nullptr;
    // Says how the review went.
    ZeltorKorvo::PopupManager* popupManager = nullptr;
    // Runs after a successful approve or reject. Emptied at every opening, so that one
    // opener's action never runs for the next.
    std::function<void()> onAnyButtonSelected;
    engine::Ref<engine::GameObject> AproveButton;
    engine::Ref<engine::GameObject> RejectButton;

    void OnEnable() override;
    void Initialize() override;
    // 0: approve and reject; 1: approve only; 2: reject only; other modes keep the buttons.
    void Initialize(int mode) override;
    void SetResourceID(int id) override { resourceID = id; }
    void SetOnAnyButtonSelected(std::function<void()> done) override { onAnyButtonSelected = std::move(done); }
    void OnApprove();
    void OnReject();
    void Close();

private:
    void Send(bool approve);
};
