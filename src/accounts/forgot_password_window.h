#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/net/web_request.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/ui/window.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

namespace ZeltorKorvo::Panels {

// Asks the service to send a password-reset e-mail; a failed request is retried once
// with both texts in lower case.
class ForgotPasswordWindow : public Window {
public:
    static constexpr float kMessageSeconds = 5.0f;
    engine::Ref<engine::ui::InputField> email;
    engine::Ref<engine::ui::InputField> username;
    engine::Ref<engine::ui::Text> errorMessage;
    // The hub's web client, given by the scene builder.
    Web::WebAPI* webAPI = nullptr;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::ui::Button> submitButton;
    engine::Signal<> BackButtonClick;
    engine::Signal<> SubmitButtonClick;

    void Initialize() override;
    void AddEventListeners() override;
    void OnDisable() override;

    void OnBack();
    void OnSend();
    void OnSendLower();
    void OnForgotPasswordComplete();
    void OnForgotPasswordFail(engine::net::WebRequest& www);
    void OnForgotPasswordLowerComplete();
    void OnForgotPasswordLowerFail(engine::net::WebRequest& www);
    void ShowErrorMessage(const std::string& message);
    void ShowMessage(const std::string& message);
    void HideMessage();
    void ClearFields();

private:
    void Sent();
};

}  // namespace ZeltorKorvo::Panels
