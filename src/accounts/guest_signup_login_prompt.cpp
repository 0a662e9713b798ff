#include "src/accounts/guest_signup_login_prompt.h"

namespace ZeltorKorvo::Panels {

void GuestSignupLoginPrompt::SummonDimmerWithForcedPrompt() {
    if (dimmerWithForcedPrompt) dimmerWithForcedPrompt->SetActive(true);
}

}  // namespace ZeltorKorvo::Panels
