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
class WebService;
}

namespace ZeltorKorvo::Panels {

// Signs a user in by name and password.
class LoginWindow : public Window {
public:
    static constexpr float kMessageSeconds = 5.0f;
    engine::Ref<engine::ui::InputField> username;
    engine::Ref<engine::ui::InputField> password;
    engine::Ref<engine::ui::Button> loginButton;
    engine::Ref<engine::ui::Button> forgotPasswordButton;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::ui::Text> errorMessage;
    // The hub's session service, given by the scene builder.
    Web::WebService* webService = nullptr;
    engine::Signal<> loginButtonClick;
    engine::Signal<> forgotPasswordClick;
    engine::Signal<> backButtonClick;

    void Initialize() override;
    void AddEventListeners() override;

    void OnLogin();
    // Enter in a field: the first empty field takes the focus, else the form is sent.
    void OnFieldSubmit();
    void ShowErrorMessage(const std::string& message);
    void OnLoginComplete();
    void OnLoginFail(engine::net::WebRequest& www);
    void OnForgotPassword();
    void OnBack();
    void OnRegister();
    void Hide();
    void Reset();
    void HideErrorMessage();
};

}  // namespace ZeltorKorvo::Panels
