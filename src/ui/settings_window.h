#pragma once

#include <array>
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/media/sprite.h"
#include "engine/ui/toggle.h"
#include "src/ui/favorite_color_picker.h"
#include "src/ui/window.h"

namespace ZeltorKorvo {
class Drawer;
class Persistence;
class User;
class ZeltorLib;
namespace Web {
class WebService;
}
}  // namespace ZeltorKorvo

namespace ZeltorKorvo::UI {

// The window UI's settings: the interface language, the music, sound effects, spoken
// instructions and vibration switches, the menus' favourite background colour, and
// either logout and save or, for the guest, log in and sign up. Every choice takes
// effect and is stored at once; save only leaves the window. Back (its button or Escape)
// returns to the game list.
class SettingsWindow : public Panels::Window {
public:
    // --- Set by the scene builder ---
    engine::Ref<engine::ui::Toggle> englishToggle;
    engine::Ref<engine::ui::Toggle> spanishToggle;
    engine::Signal<> onEnglishToggleClick;
    engine::Signal<> onSpanishToggleClick;
    FavoriteColorPicker favoriteColorPicker;
    engine::Ref<engine::ui::Button> logoutButton;
    engine::Ref<engine::ui::Button> saveButton;
    engine::Ref<engine::ui::Button> guestSignUpButton;
    engine::Ref<engine::ui::Button> guestLoginButton;
    engine::Ref<engine::ui::Button> hamburgerButton;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::ui::Toggle> musicToggle;
    engine::Ref<engine::ui::Toggle> sfxToggle;
    engine::Ref<engine::ui::Toggle> instructionToggle;
    engine::Ref<engine::ui::Toggle> vibrationToggle;
    engine::Ref<Drawer> drawer;
    engine::Signal<> onLogoutButtonClick;
    engine::Signal<> onSaveButtonClick;
    engine::Signal<> hamburgerButtonClick;
    engine::Signal<> onGuestLoginButtonClick;
    engine::Signal<> onGuestSignUpButtonClick;
    engine::Signal<> onBackButtonClick;
    // Normal, highlighted and pressed looks of a toggle that is on, and of one that is off.
    std::array<std::shared_ptr<engine::media::Sprite>, 3> activeButtonSprites;
    std::array<std::shared_ptr<engine::media::Sprite>, 3> inactiveButtonSprites;

    // --- The hub's, given by the scene builder ---
    Web::WebService* webService = nullptr;
    // The guest sees log in and sign up instead of logout and save.
    const User* user = nullptr;
    // Holds every choice; without it nothing is shown as chosen or kept.
    Persistence* store = nullptr;
    // Logs out.
    ZeltorLib* hub = nullptr;

    void Initialize() override;
    void AddEventListeners() override;
    void OnEnable() override;

    void LoadPersistenceData();
    void SetToggleSpriteState(engine::ui::Toggle* toggle);
    void SetSoundText();
    void OnLanguageToggle();
    void OnMusicToggle(bool isOn);
    void OnSFXToggle(bool isOn);
    void OnInstructionToggle(bool isOn);
    void OnVibrationToggle(bool isOn);
    void OnColorToggleOn(engine::Transform* background);

    // Bound by the scene builder.
    void OnLogoutButtonClicked();
    void OnGuestSignUpButtonClicked();
    void OnGuestLoginButtonClicked();
    void OnSaveButtonClicked();
    void OpenDrawer();
    void OnBack();

private:
    void ShowWindow(engine::GameObject* window);
    // After a sound switch changed: stored to the file, its look, the labels.
    void ShowSoundSwitch(engine::ui::Toggle* toggle);
    void Relabel(engine::ui::Toggle* toggle, const char* onKey, const char* offKey);
};

}  // namespace ZeltorKorvo::UI
