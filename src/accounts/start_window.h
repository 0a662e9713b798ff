#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/net/web_request.h"
#include "src/ui/window.h"

namespace ZeltorKorvo {
class Persistence;
}
namespace ZeltorKorvo::Web {
class WebService;
}

namespace ZeltorKorvo::Panels {

// The first window: log in, sign up, play as a guest, and the language choice.
class StartWindow : public Window {
public:
    engine::Ref<engine::ui::Dropdown> languageDropdown;
    engine::Ref<engine::ui::Button> loginButton;
    engine::Ref<engine::ui::Button> guestLoginButton;
    engine::Ref<engine::ui::Button> signUpButton;
    engine::Signal<> loginButtonClick;
    engine::Signal<> guestLoginButtonClick;
    engine::Signal<> signUpButtonClick;
    // --- The hub's, given by the scene builder ---
    Web::WebService* webService = nullptr;
    // Keeps the chosen language.
    Persistence* store = nullptr;
    engine::Ref<engine::ui::Image> gameLogo;
    engine::Ref<engine::ui::Image> startBackground;

    void Initialize() override;
    void AddEventListeners() override;
    void AssignAssets() override;

    void OnLoginButtonClick();
    void OnGuestButtonClick();
    void OnGuestLoginComplete();
    void OnGuestLoginFail(engine::net::WebRequest& www);
    void OnSignUpButtonClick();
    void ChangeLanguage();

private:
    void OnLanguageSelected(int value);
};

}  // namespace ZeltorKorvo::Panels
