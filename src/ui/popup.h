#pragma once

#include <functional>

#include "engine/core/component.h"
#include "src/ui/back_handler.h"

namespace ZeltorKorvo {

class AssetDatabase;
class AudioManager;

// Base of the window UI's popups. PopupManager::AddPopup runs Initialize on every
// showing: runtime listeners are dropped and added again, and the click sounds added.
// Escape presses its shown close button ("CloseButton", "CancelButton", "BackButton",
// "OkButton", then "ExitButton" of the end-of-game popups); a popup without one is hidden.
// Its asset database and audio manager are the hub's, handed over by the popup manager
// that shows it.
class Popup : public engine::Component, public UI::BackHandler {
public:
    AssetDatabase* assetDatabase = nullptr;
    // Adds the click sounds to the popup's controls.
    AudioManager* audioManager = nullptr;
    std::function<void()> successCallback;

    virtual void Initialize();
    virtual void AddEventListeners() {}
    virtual void AssignAssets() {}
    bool GoBack() override;
    // Enter presses its shown default button ("OkButton", "ConfirmButton", "YesButton",
    // "SubmitButton", "SendButton", "SaveButton", then "AssignButton").
    bool Submit() override;
    bool IsModal() const override { return true; }
    virtual void AddSuccessCallback(std::function<void()> callback) { successCallback = std::move(callback); }

    void RefreshListeners();
    void RemoveAllListeners();
};

}  // namespace ZeltorKorvo
