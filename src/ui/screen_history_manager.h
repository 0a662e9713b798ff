#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "src/ui/screen_data.h"

// Keeps small state records of screens while the user is away in a game scene, so that
// the way back can reopen the last screen with its list and selection. One object made
// with the App registry and kept for the whole run; records survive scene changes until
// ClearCache (logout).
class ScreenHistoryManager {
public:
    // The last one made; cleared when that one is destroyed.
    static ScreenHistoryManager* instance;

    ScreenHistoryManager();
    ~ScreenHistoryManager();
    ScreenHistoryManager(const ScreenHistoryManager&) = delete;
    ScreenHistoryManager& operator=(const ScreenHistoryManager&) = delete;

    // Stores the record under the name, replacing an earlier one, and makes the name the
    // last screen selected. Notes "Saved Screen: " and the name in the log (below the
    // terminal's level: nothing a user acts on).
    void SetScreenData(const std::string& screenName, std::shared_ptr<ScreenData> screenData);
    // The record stored under the name, or null.
    std::shared_ptr<ScreenData> GetScreenData(const std::string& screenName) const;
    // The record stored under the name when it is a T, or null.
    template <class T>
    std::shared_ptr<T> GetScreenData(const std::string& screenName) const {
        return std::dynamic_pointer_cast<T>(GetScreenData(screenName));
    }
    // The record of the last screen selected, or null. Notes "Load Last Screen: " and
    // that name in the log.
    std::shared_ptr<ScreenData> GetLastScreenData() const;
    // Removes every record; the last screen selected keeps its name.
    void ClearCache();

    // The name under which a record was stored last; none before the first.
    const std::optional<std::string>& lastScreenSelected() const { return lastScreenSelected_; }

private:
    std::map<std::string, std::shared_ptr<ScreenData>> cachedScreenData_;
    std::optional<std::string> lastScreenSelected_;
};
