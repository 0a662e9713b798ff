#pragma once

#include <map>

#include "engine/core/event.h"
#include "src/core/i_localization.h"

class App;
class EventManager;
namespace ZeltorKorvo {
class Persistence;
}

// The screen UI's localization service over LocalizationManger and the hub's events.
class LocalizationAdapter : public ILocalization {
public:
    // `registry` is the one that owns the adapter, whose store keeps the screen UI's
    // language; `store` the hub's. Either may be null (made without them: nothing is stored).
    LocalizationAdapter(App* registry, ZeltorKorvo::Persistence* store) : registry_(registry), store_(store) {}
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
    App* registry_;
    ZeltorKorvo::Persistence* store_;
};
