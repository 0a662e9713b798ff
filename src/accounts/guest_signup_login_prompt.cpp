#include "src/accounts/guest_signup_login_prompt.h"

#include "engine/core/transform.h"

namespace ZeltorKorvo::Panels {

void GuestSignupLoginPrompt::SummonDimmerWithForcedPrompt() {
    if (!dimmerWithForcedPrompt) return;
    dimmerWithForcedPrompt->SetActive(true);
    // In front of whatever window or popup is showing.
    dimmerWithForcedPrompt->transform()->SetAsLastSibling();
}

}  // namespace ZeltorKorvo::Panels
