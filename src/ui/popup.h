#pragma once

#include <functional>

#include "engine/core/component.h"

namespace ZeltorKorvo {

class AssetDatabase;

// Base of the window UI's popups. PopupManager::AddPopup runs Initialize on every
// showing: runtime listeners are dropped and added again, and the click sounds added.
class Popup : public engine::Component {
public:
    AssetDatabase* assetDatabase = nullptr;
    std::function<void()> successCallback;

    virtual void Initialize();
    virtual void AddEventListeners() {}
    virtual void AssignAssets() {}
    virtual void AddSuccessCallback(std::function<void()> callback) { successCallback = std::move(callback); }

    void RefreshListeners();
    void RemoveAllListeners();
};

}  // namespace ZeltorKorvo
