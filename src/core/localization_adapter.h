#pragma once

#include <map>

#include "engine/core/event.h"
#include "src/core/i_localization.h"

class EventManager;

// The screen UI's localization service over LocalizationManger and the hub's events.
class LocalizationAdapter : public ILocalization {
public:
    ~LocalizationAdapter() override;
    std::string GetText(const std::string& key) override;
    std::string GetLanguage() override;
    // Stores the code under "language" as well, then changes the table's language.
    void SetLanguage(const std::string& code) override;
    void OnAddChangeListener(const void* listenerKey, std::function<void()> onChangeCallback) override;

private:
    std::map<const void*, engine::Event<>::Token> listeners_;
    // The event manager the listeners are on, while it is still the one changes are told to.
    ::EventManager* events_ = nullptr;
};
