/*
 * Each button hides the prompt's own object first; Login and Register then let the hub open its
 * window, so the prompt never covers it.
 */
#include "src/accounts/force_login_popup.h"

#include "engine/core/game_object.h"
#include "src/core/zeltor_lib.h"

namespace ZeltorKorvo::Panels {

void ForceLoginPopup::Login() {
    gameObject()->SetActive(false);
    if (hub != nullptr) hub->OpenLoginWindow();
}

void ForceLoginPopup::Register() {
    gameObject()->SetActive(false);
    if (hub != nullptr) hub->OpenRegistrationWindow();
}

void ForceLoginPopup::Close() { gameObject()->SetActive(false); }

}  // namespace ZeltorKorvo::Panels
