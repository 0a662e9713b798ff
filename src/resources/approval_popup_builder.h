#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo {

struct ResourceWindowServices;

// The approval popups, each on a card over a canvas of width x height, built inactive and
// given the service (and, for submitting, the signed-in user) of `services`.
class ApprovalPopupBuilder {
public:
    // A title, the message field, "Approve" (ApproveButton), "Reject" (RejectButton) and
    // "Close" (CloseButton).
    static engine::GameObject* Build(engine::Transform* canvas, float width, float height,
                                     const ResourceWindowServices& services);
    // The header, the approver picker (UsersPicker) with its wait (Spinner), "Submit"
    // (SubmitButton) and "Cancel" (CancelButton).
    static engine::GameObject* BuildSubmitPopup(engine::Transform* canvas, float width, float height,
                                                const ResourceWindowServices& services);
};

}  // namespace ZeltorKorvo
