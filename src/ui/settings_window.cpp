/*
 * Links the settings controls to the stored choices in both directions. Initialize shows what the
 * store holds without running any listener, then AddEventListeners' closures carry each later
 * change to an On... handler, which hands the value to the audio manager or the store, has the
 * file written and redraws the toggle from its new state. Buttons only raise the window's signals,
 * and the handlers bound to those signals change windows through ShowWindow. The store, hub,
 * managers and controls may be null, in which case the step that needs them is skipped.
 */
#include "src/ui/settings_window.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/services.h"
#include "engine/ui/text.h"
#include "src/core/audio_manager.h"
#include "src/core/localization_manger.h"
#include "src/core/localized_text.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/ui/control_listeners.h"
#include "src/ui/drawer.h"
#include "src/core/ui_database.h"
#include "src/ui/window_manager.h"

namespace ZeltorKorvo::UI {

namespace {

// The label beneath a toggle (the first text among its children).
engine::ui::Text* LabelOf(engine::ui::Toggle* toggle) {
    // Gives null for a null toggle or one without a text, so callers test the result.
    return toggle != nullptr ? toggle->gameObject()->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
}

// Sets a toggle without running its listeners; a group that must keep one toggle on lets
// both go off for the moment (a stored language the window does not offer).
void SetQuietly(engine::ui::Toggle* toggle, bool on) {
    // The group's rule is lifted only if it was in force, and put back right after the set. With a
    // stored language of "fr", both language toggles are set off this way.
    if (toggle == nullptr) return;
    engine::ui::ToggleGroup* group = toggle->group();
    const bool keep = group != nullptr && !group->allowSwitchOff;
    if (keep) group->allowSwitchOff = true;
    toggle->SetIsOnWithoutNotify(on);
    if (keep) group->allowSwitchOff = false;
}

// Writes the preferences file now, so that a choice survives a crash as well as a restart.
void Flush(Persistence* store) {
    // Does nothing without a store, so handlers may call it unchecked.
    if (store != nullptr) store->DeleteData();
}

// Passes a toggle's new value to a member function of the window. The closure holds a Ref, not the
// bare pointer, so a change arriving after the window is gone finds null and is dropped.
template <class Method>
void Listen(engine::ui::Toggle* toggle, SettingsWindow* window, Method method) {
    if (toggle == nullptr) return;
    engine::Ref<SettingsWindow> self(window);
    toggle->onValueChanged.AddListener([self, method](bool isOn) {
        if (SettingsWindow* w = self.Get()) (w->*method)(isOn);
    });
}

}  // namespace

// The stored values must be loaded before the sprites are set, because SetToggleSpriteState
// chooses by isOn.
void SettingsWindow::Initialize() {
    Window::Initialize();
    LoadPersistenceData();
    SetToggleSpriteState(englishToggle.Get());
    SetToggleSpriteState(spanishToggle.Get());
    for (engine::ui::Toggle* t : {musicToggle.Get(), sfxToggle.Get(), instructionToggle.Get(), vibrationToggle.Get()}) {
        SetToggleSpriteState(t);
    }
    // A missing user, or one without data, does not count as a guest, so that case shows logout
    // and save.
    const bool guest = user != nullptr && user->HasData() && user->ID() == User::GuestUserID;
    if (guestLoginButton) guestLoginButton->gameObject()->SetActive(guest);
    if (guestSignUpButton) guestSignUpButton->gameObject()->SetActive(guest);
    if (logoutButton) logoutButton->gameObject()->SetActive(!guest);
    if (saveButton) saveButton->gameObject()->SetActive(!guest);
}

// Buttons are tied to signals rather than to handlers; what a click does is decided by whoever
// listens to the signal.
void SettingsWindow::AddEventListeners() {
    RaiseOnClick(logoutButton.Get(), this, &SettingsWindow::onLogoutButtonClick);
    RaiseOnClick(saveButton.Get(), this, &SettingsWindow::onSaveButtonClick);
    RaiseOnClick(guestSignUpButton.Get(), this, &SettingsWindow::onGuestSignUpButtonClick);
    RaiseOnClick(guestLoginButton.Get(), this, &SettingsWindow::onGuestLoginButtonClick);
    RaiseOnClick(hamburgerButton.Get(), this, &SettingsWindow::hamburgerButtonClick);
    RaiseOnClick(backButton.Get(), this, &SettingsWindow::onBackButtonClick);

    engine::Ref<SettingsWindow> self(this);
    favoriteColorPicker.AddToggleAction([self](engine::Transform* background) {
        if (SettingsWindow* w = self.Get()) w->OnColorToggleOn(background);
    });
    // Makes the listener for one language toggle from the signal it should raise. The signal goes
    // out only when the toggle turns on, but OnLanguageToggle runs for both directions, so the
    // toggle that went off is redrawn as well.
    auto language = [self](engine::Signal<> SettingsWindow::*event) {
        return [self, event](bool isOn) {
            SettingsWindow* w = self.Get();
            if (w == nullptr) return;
            if (isOn) (w->*event).Invoke();
            w->OnLanguageToggle();
        };
    };
    if (englishToggle) englishToggle->onValueChanged.AddListener(language(&SettingsWindow::onEnglishToggleClick));
    if (spanishToggle) spanishToggle->onValueChanged.AddListener(language(&SettingsWindow::onSpanishToggleClick));
    Listen(musicToggle.Get(), this, &SettingsWindow::OnMusicToggle);
    if (sfxToggle) {
        // Run-time listeners added earlier are dropped, so a change is handled once. Persistent
        // ones, such as SpriteToggle's own, stay.
        sfxToggle->onValueChanged.RemoveAllListeners();
        sfxToggle->onValueChanged.AddListener([self](bool isOn) {
            SettingsWindow* w = self.Get();
            if (w == nullptr) return;
            // The new setting is applied before the click sound is requested, so the request comes
            // under the new state and not the old one.
            w->OnSFXToggle(isOn);
            if (w->audioManager != nullptr) w->audioManager->PlayToggleClick(true);
        });
    }
    Listen(instructionToggle.Get(), this, &SettingsWindow::OnInstructionToggle);
    if (vibrationToggle) vibrationToggle->onValueChanged.RemoveAllListeners();
    Listen(vibrationToggle.Get(), this, &SettingsWindow::OnVibrationToggle);
}

void SettingsWindow::OnEnable() {
    // Marking the drawer's settings entry raises its event when the entry was off; the
    // drawer then finds this window already showing.
    if (drawer && drawer->settingsToggle) drawer->SetToggleOn(drawer->settingsToggle.Get());
}

// Without a store the toggles keep the state they have and only their labels are written. With
// one, the labels still come last, since Relabel reads isOn to pick between the two texts.
void SettingsWindow::LoadPersistenceData() {
    if (store == nullptr) {
        SetSoundText();
        Relabel(vibrationToggle.Get(), "vibrate_on", "vibrate_off");
        return;
    }
    const Persistence& p = *store;
    // The stored values are shown, not applied again: no listener runs.
    SetQuietly(musicToggle.Get(), p.GetMusicVolume());
    SetQuietly(sfxToggle.Get(), p.GetSFXVolume());
    SetQuietly(instructionToggle.Get(), p.GetInstructionVolume());
    SetQuietly(vibrationToggle.Get(), p.GetVibrationMode());
    // The two comparisons are independent: "en" gives on and off, "es" off and on, and any other
    // code leaves both off.
    SetQuietly(englishToggle.Get(), p.Language() == "en");
    SetQuietly(spanishToggle.Get(), p.Language() == "es");
    SetSoundText();
    Relabel(vibrationToggle.Get(), "vibrate_on", "vibrate_off");
}

// Entry 0 goes onto the image itself, as the toggle's resting look; entries 1 and 2 go into
// spriteState for highlight and press. A target graphic that is not an Image keeps its look, but
// the label colour still changes: white when on, black when off.
void SettingsWindow::SetToggleSpriteState(engine::ui::Toggle* toggle) {
    if (toggle == nullptr) return;
    const auto& sprites = toggle->isOn() ? activeButtonSprites : inactiveButtonSprites;
    if (auto* image = dynamic_cast<engine::ui::Image*>(toggle->targetGraphic.Get())) image->SetSprite(sprites[0]);
    toggle->spriteState.highlightedSprite = sprites[1];
    toggle->spriteState.pressedSprite = sprites[2];
    if (engine::ui::Text* label = LabelOf(toggle)) {
        label->SetColor(toggle->isOn() ? engine::Color::White() : engine::Color::Black());
    }
}

// The LocalizedText key is changed along with the text, so that the component does not keep the
// key of the opposite state. A music toggle going off, for example, moves from "music_on" to
// "music_off" in both places.
void SettingsWindow::Relabel(engine::ui::Toggle* toggle, const char* onKey, const char* offKey) {
    engine::ui::Text* label = LabelOf(toggle);
    if (label == nullptr) return;
    const char* key = toggle->isOn() ? onKey : offKey;
    if (auto* localized = label->gameObject()->GetComponent<LocalizedText>()) localized->key = key;
    label->SetText(LocalizationManger::Localize(key));
}

void SettingsWindow::SetSoundText() {
    Relabel(musicToggle.Get(), "music_on", "music_off");
    Relabel(sfxToggle.Get(), "sound_effects_on", "sound_effects_off");
    Relabel(instructionToggle.Get(), "instruction_on", "instruction_off");
}

// Goes by the toggles' present state and not by the event that led here, testing English first. If
// neither is on, code stays null: no language is changed or saved, and only the redrawing below
// takes place.
void SettingsWindow::OnLanguageToggle() {
    const char* code = nullptr;
    if (englishToggle && englishToggle->isOn()) {
        code = "en";
    } else if (spanishToggle && spanishToggle->isOn()) {
        code = "es";
    }
    if (code != nullptr) {
        // The language has to change before the Relabel calls further down, which fetch their
        // texts through Localize.
        if (auto* l = LocalizationManger::instance()) l->ChangeLanguage(code);
        if (store != nullptr) store->SaveLanguage(code);
        Flush(store);
    }
    // Shows the stored sound effects value again without running the listener, which would save it
    // and play a click.
    if (sfxToggle && store != nullptr) SetQuietly(sfxToggle.Get(), store->GetSFXVolume());
    SetSoundText();
    Relabel(vibrationToggle.Get(), "vibrate_on", "vibrate_off");
    SetToggleSpriteState(englishToggle.Get());
    SetToggleSpriteState(spanishToggle.Get());
}

// Called after the new value has been handed on, since Flush comes first here. All three sound
// labels are rewritten, though only the given toggle gets new sprites.
void SettingsWindow::ShowSoundSwitch(engine::ui::Toggle* toggle) {
    Flush(store);
    SetToggleSpriteState(toggle);
    SetSoundText();
}

// The value is passed on as it comes, not inverted, to MuteMusic just as to SetMusicVolume. This
// handler writes to the store itself only when there is no audio manager.
void SettingsWindow::OnMusicToggle(bool isOn) {
    if (audioManager != nullptr) {
        audioManager->MuteMusic(isOn);
    } else if (store != nullptr) {
        store->SetMusicVolume(isOn);
    }
    ShowSoundSwitch(musicToggle.Get());
}

// Takes the same two routes as OnMusicToggle; the click is left to the listener that calls this.
void SettingsWindow::OnSFXToggle(bool isOn) {
    if (audioManager != nullptr) {
        audioManager->MuteSFX(isOn);
    } else if (store != nullptr) {
        store->SetSFXVolume(isOn);
    }
    ShowSoundSwitch(sfxToggle.Get());
}

// Spoken instructions have no audio manager route: the stored value is all that changes.
void SettingsWindow::OnInstructionToggle(bool isOn) {
    if (store != nullptr) store->SetInstructionVolume(isOn);
    ShowSoundSwitch(instructionToggle.Get());
}

// The pulse depends on the value read back from the store, so without a store there is none.
void SettingsWindow::OnVibrationToggle(bool isOn) {
    if (store != nullptr) store->SetVibrationMode(isOn);
    Flush(store);
    SetToggleSpriteState(vibrationToggle.Get());
    Relabel(vibrationToggle.Get(), "vibrate_on", "vibrate_off");
    // A sample pulse when the stored mode is on.
    if (store != nullptr && store->GetVibrationMode()) engine::platform::Services::vibration().Vibrate();
}

// The flush comes last so that the file includes the colour just saved. Without a window manager
// there is nothing to apply or save, and the file is left alone.
void SettingsWindow::OnColorToggleOn(engine::Transform* background) {
    if (windowManager == nullptr) return;
    windowManager->ChangeWindowsBackground(background);
    windowManager->SaveWindowBackgroundFavoriteColor(background);
    Flush(store);
}

// A null window means no change, which lets callers pass null when the database is absent.
void SettingsWindow::ShowWindow(engine::GameObject* window) {
    if (window != nullptr && windowManager != nullptr) windowManager->ChangeTo(window);
}

// The session ends before the window changes; without a hub the start window is still shown.
void SettingsWindow::OnLogoutButtonClicked() {
    if (hub != nullptr) hub->Logout();
    ShowWindow(uiDatabase ? uiDatabase->Start.Get() : nullptr);
}

// The guest is logged out first, so registration does not open on top of the guest's session.
void SettingsWindow::OnGuestSignUpButtonClicked() {
    if (hub != nullptr) hub->Logout();
    ShowWindow(uiDatabase ? uiDatabase->RoleRegistrationWindow.Get() : nullptr);
}

void SettingsWindow::OnGuestLoginButtonClicked() {
    if (hub != nullptr) hub->Logout();
    ShowWindow(uiDatabase ? uiDatabase->Login.Get() : nullptr);
}

// Nothing is stored here, because the handlers of the individual choices have already done it.
void SettingsWindow::OnSaveButtonClicked() { ShowWindow(uiDatabase ? uiDatabase->GameListWindow.Get() : nullptr); }

void SettingsWindow::OpenDrawer() {
    if (drawer) drawer->Open();
}

void SettingsWindow::OnBack() { ShowWindow(uiDatabase ? uiDatabase->GameListWindow.Get() : nullptr); }

}  // namespace ZeltorKorvo::UI
