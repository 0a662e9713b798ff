#include "src/core/localization_adapter.h"

#include "src/core/app.h"
#include "src/core/event_manager.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"

using ZeltorKorvo::ZeltorLib;

LocalizationAdapter::~LocalizationAdapter() {
    if (ZeltorLib::Events == nullptr) return;
    for (const auto& [key, token] : listeners_) ZeltorLib::Events->OnLanguageChanged.Remove(token);
}

std::string LocalizationAdapter::GetText(const std::string& key) {
    auto* manager = LocalizationManger::instance();
    return manager != nullptr ? manager->GetLocalizedString(key) : key;
}

std::string LocalizationAdapter::GetLanguage() {
    if (App::reference != nullptr && App::reference->persistance) return App::reference->persistance->GetSavedLanguage();
    // Made before and without the hub too (the registry's own tests): then nothing is stored.
    return ZeltorLib::Persistence != nullptr ? ZeltorLib::Persistence->Language() : "en";
}

void LocalizationAdapter::SetLanguage(const std::string& code) {
    if (ZeltorLib::Persistence != nullptr) ZeltorLib::Persistence->SaveLanguage(code);
    if (auto* manager = LocalizationManger::instance()) manager->ChangeLanguage(code);
}

void LocalizationAdapter::OnAddChangeListener(const void* listenerKey, std::function<void()> onChangeCallback) {
    if (ZeltorLib::Events == nullptr) return;
    auto& event = ZeltorLib::Events->OnLanguageChanged;
    auto it = listeners_.find(listenerKey);
    if (it != listeners_.end()) event.Remove(it->second);
    listeners_[listenerKey] = event.Add(std::move(onChangeCallback));
}
