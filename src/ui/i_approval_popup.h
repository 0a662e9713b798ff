#pragma once

#include <functional>

namespace ZeltorKorvo {

// The window UI's approve-or-reject popup as its openers use it: added through the popup
// manager, then given its mode, the resource and what to run once the service took the
// decision.
class IApprovalPopup {
public:
    virtual ~IApprovalPopup() = default;
    // 0: approve and reject; 1: approve only; 2: reject only.
    virtual void Initialize(int mode) = 0;
    virtual void SetResourceID(int id) = 0;
    virtual void SetOnAnyButtonSelected(std::function<void()> done) = 0;
};

}  // namespace ZeltorKorvo
