/*
 * Fills one form layout with the texts for either of two purposes. The buttons only hide the
 * element; destroying the object is left to Close.
 */
#include "src/games/burstly/forgot_info.h"

#include <string>

#include "engine/core/object.h"

namespace ZeltorKorvo::Burstly {

namespace {

// Takes unset labels too, so a scene may leave some out.
void Write(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void ForgotInfo::Start() {
    // Read once here, so the flag must be set before Start runs; changing it later leaves the old
    // texts.
    if (isForgotUsername) {
        Write(title, "Forgot Username");
        Write(firstLabel, "Email");
        Write(secondLabel, "Password");
        Write(buttonLabel, "Send Username");
    } else {
        Write(title, "Forgot Password");
        Write(firstLabel, "Username");
        Write(secondLabel, "Email");
        Write(buttonLabel, "Generate Password");
    }
}

void ForgotInfo::Button_OnClick() {
    if (element) element->Hide();
}

void ForgotInfo::Cancel_OnClick() {
    if (element) element->Hide();
}

void ForgotInfo::Close() { engine::Object::Destroy(gameObject()); }

}  // namespace ZeltorKorvo::Burstly
