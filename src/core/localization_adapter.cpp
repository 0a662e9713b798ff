/*
 * Serves texts and language changes to the screen UI through the live localization manager, and
 * keeps one language listener per key. The tokens in listeners_ belong to the event manager in
 * events_ and are meaningless on another one.
 */
#include "src/core/localization_adapter.h"

#include "src/core/app.h"
#include "src/core/event_manager.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"


LocalizationAdapter::~LocalizationAdapter() {
    // The remembered pointer is only compared until it matches the current event manager;
    // otherwise it may point to something already destroyed.
    if (events_ == nullptr || events_ != LocalizationManger::LanguageEvents()) return;
    for (const auto& [key, token] : listeners_) events_->OnLanguageChanged.Remove(token);
}

std::string LocalizationAdapter::GetText(const std::string& key) {
    auto* manager = LocalizationManger::instance();
    return manager != nullptr ? manager->GetLocalizedString(key) : key;
}

std::string LocalizationAdapter::GetLanguage() {
    if (registry_ != nullptr && registry_->persistance) return registry_->persistance->GetSavedLanguage();
    return store_ != nullptr ? store_->Language() : "en";
}

void LocalizationAdapter::SetLanguage(const std::string& code) {
    // Stored first, because ChangeLanguage raises the change event and a handler may read the
    // store.
    if (store_ != nullptr) store_->SaveLanguage(code);
    if (auto* manager = LocalizationManger::instance()) manager->ChangeLanguage(code);
}

void LocalizationAdapter::OnAddChangeListener(const void* listenerKey, std::function<void()> onChangeCallback) {
    ::EventManager* events = LocalizationManger::LanguageEvents();
    if (events == nullptr) return;
    // Tokens from an earlier event manager cannot be removed from this one, so they are forgotten.
    if (events != events_) listeners_.clear();
    events_ = events;
    auto& event = events->OnLanguageChanged;
    auto it = listeners_.find(listenerKey);
    if (it != listeners_.end()) event.Remove(it->second);
    listeners_[listenerKey] = event.Add(std::move(onChangeCallback));
}
