/*
 * Shows a message panel and hides it by a delayed call, which gives the close animation time to
 * play. Missing labels, panel or animator are skipped.
 */
#include "src/ui/simple_popup.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/ui/dialog_keys.h"

void SimplePopup::Start() { ZeltorKorvo::UI::DialogKeys::Ensure(Popup.Get()); }

void SimplePopup::PopupMessage(const std::string& title, const std::string& body) {
    if (auto* label = popupTitle.Get()) label->SetText(title);
    if (auto* label = PopupBody.Get()) label->SetText(body);
    // Otherwise a message arriving within 0.3 s of ClosePopup would be hidden by that pending
    // call.
    CancelInvoke(&SimplePopup::disablePopup);
    gameObject()->SetActive(true);
    if (auto* panel = Popup.Get()) panel->SetActive(true);
}

void SimplePopup::ClosePopup() {
    if (auto* anim = animator.Get()) anim->Play("Close");
    Invoke(&SimplePopup::disablePopup, kCloseSeconds);
}

void SimplePopup::disablePopup() {
    if (auto* panel = Popup.Get()) panel->SetActive(false);
}
