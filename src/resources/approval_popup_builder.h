#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo {

// The approval popup on a card over a canvas of width x height: a title, the message
// field, "Approve" (ApproveButton), "Reject" (RejectButton) and "Close" (CloseButton).
// Built inactive.
class ApprovalPopupBuilder {
public:
    static engine::GameObject* Build(engine::Transform* canvas, float width, float height);
};

}  // namespace ZeltorKorvo
