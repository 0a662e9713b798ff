#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/core/localization_table.h"

// The string table of the app: reads the localization text when it wakes and keeps the
// texts of the current language. The first live manager is `instance`; a later one
// destroys its own object.
class EventManager;

class LocalizationManger : public engine::Component {
public:
    static LocalizationManger* instance();
    // The key's text in the current language of the live table; the key itself when
    // there is no table (or no text for the key).
    static std::string Localize(const std::string& key);
    // Where language changes are told: the live manager's own `events` when it was given
    // one, else the hub's; null when neither is there.
    static ::EventManager* LanguageEvents();

    // The table text set in the scene; empty: the text asset named "Localization".
    std::string csvFile;
    char lineSeperater = '\n';
    char fieldSeperator = ',';
    // Where a language change is told; the hub's own event manager when left empty.
    ::EventManager* events = nullptr;

    void Awake() override;

    // The current language's text (a "\n" pair becomes a line break); the key itself
    // when there is no current language or no such text.
    std::string GetLocalizedString(const std::string& key);
    // A code the table lacks becomes "en". Saves the code, then raises OnLanguageChanged.
    // Nothing happens before a table was read.
    void ChangeLanguage(const std::string& languageID);
    // The header's code at `index`, or "en".
    std::string GetLanguageCode(int index) const;

    const std::vector<std::string>& languageCodes() const { return table_.languageCodes; }
    const std::string& currentLanguageCode() const { return currentCode_; }

private:
    static engine::Ref<LocalizationManger>& Instance_();
    LocalizationTable table_;
    bool hasTable_ = false;
    std::string currentCode_;
    std::map<std::string, std::string>* currentLanguage_ = nullptr;
};
