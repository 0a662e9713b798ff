/*
 * Keeps one record per screen name and remembers the name stored last, so the latest record can be
 * found without knowing its screen. After ClearCache that name remains but finds no record, so
 * GetLastScreenData gives null until the next SetScreenData.
 */
#include "src/ui/screen_history_manager.h"

#include "engine/core/log.h"

ScreenHistoryManager* ScreenHistoryManager::instance = nullptr;

ScreenHistoryManager::ScreenHistoryManager() { instance = this; }

ScreenHistoryManager::~ScreenHistoryManager() {
    // A newer manager may have taken instance over; destroying the older one must not clear it.
    if (instance == this) instance = nullptr;
}

void ScreenHistoryManager::SetScreenData(const std::string& screenName, std::shared_ptr<ScreenData> screenData) {
    engine::Log::Info("Saved Screen: " + screenName);
    lastScreenSelected_ = screenName;
    cachedScreenData_[screenName] = std::move(screenData);
}

std::shared_ptr<ScreenData> ScreenHistoryManager::GetScreenData(const std::string& screenName) const {
    const auto it = cachedScreenData_.find(screenName);
    return it == cachedScreenData_.end() ? nullptr : it->second;
}

std::shared_ptr<ScreenData> ScreenHistoryManager::GetLastScreenData() const {
    engine::Log::Info("Load Last Screen: " + lastScreenSelected_.value_or(""));
    return lastScreenSelected_ ? GetScreenData(*lastScreenSelected_) : nullptr;
}

void ScreenHistoryManager::ClearCache() { cachedScreenData_.clear(); }
