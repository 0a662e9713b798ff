#pragma once

#include <functional>
#include <string>

// The localization service of the screen UI.
class ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual std::string GetText(const std::string& key) = 0;
    virtual std::string GetLanguage() = 0;
    virtual void SetLanguage(const std::string& code) = 0;
    // Listeners are named by `listenerKey` (usually the screen): registering the same key
    // again replaces the earlier callback, so each change calls it once.
    virtual void OnAddChangeListener(const void* listenerKey, std::function<void()> onChangeCallback) = 0;
};
