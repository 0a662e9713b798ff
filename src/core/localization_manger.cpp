/*
 * Loads the string table once and answers lookups in the current language. Awake claims the single
 * live slot, reads the table, then picks the saved language; ChangeLanguage points
 * currentLanguage_ at one map inside the table, saves the code and tells the listeners.
 * GetLocalizedString reads through that pointer and falls back to the key.
 */
#include "src/core/localization_manger.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/core/app.h"
#include "src/core/event_manager.h"
#include "src/core/text_assets.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"

engine::Ref<LocalizationManger>& LocalizationManger::Instance_() {
    // A function-local static is built on first use, so it is ready whatever the order of static
    // initialization.
    static engine::Ref<LocalizationManger> live;
    return live;
}

LocalizationManger* LocalizationManger::instance() { return Instance_().Get(); }

std::string LocalizationManger::Localize(const std::string& key) {
    LocalizationManger* l = instance();
    return l != nullptr ? l->GetLocalizedString(key) : key;
}

void LocalizationManger::Awake() {
    if (!Instance_()) {
        Instance_() = this;
        if (csvFile.empty()) {
            auto text = TextAssets::Load("Localization");
            if (text) {
                csvFile = *text;
            } else {
                engine::Log::Error("LocalizationManger: no text asset named \"Localization\" in " +
                                   TextAssets::Folder() + "; every text shows its key");
            }
        }
        table_.Read(csvFile, lineSeperater, fieldSeperator);
        // Stays false for a text without language columns, which turns ChangeLanguage into a no-op
        // and leaves every lookup returning its key.
        hasTable_ = !table_.empty();
    } else if (Instance_().Get() != this) {
        engine::Object::Destroy(gameObject());
    }
    std::string saved = "en";
    if (App::reference != nullptr && App::reference->persistance) {
        saved = App::reference->persistance->GetSavedLanguage();
    } else if (ZeltorKorvo::ZeltorLib::IsUp()) {
        // Without the screen UI's store, the language the window UI keeps; a scene without
        // the hub (a game opened on its own, a test's) starts in English.
        saved = ZeltorKorvo::ZeltorLib::Store().Language();
    }
    // A duplicate manager gets here too, but it never read a table, so the call returns at once
    // and neither saves nor broadcasts.
    ChangeLanguage(saved);
}

::EventManager* LocalizationManger::LanguageEvents() {
    LocalizationManger* live = instance();
    if (live != nullptr && live->events != nullptr) return live->events;
    return ZeltorKorvo::ZeltorLib::IsUp() ? &ZeltorKorvo::ZeltorLib::Events() : nullptr;
}

std::string LocalizationManger::GetLocalizedString(const std::string& key) {
    if (currentLanguage_ == nullptr) return key;
    auto it = currentLanguage_->find(key);
    if (it == currentLanguage_->end()) return key;
    std::string& text = it->second;
    // Replaces the two characters backslash and n in the stored text itself, so later lookups find
    // nothing left to replace. In a text with the pair at position 1, the break takes position 1
    // and the search resumes at 2.
    for (std::size_t pos = text.find("\\n"); pos != std::string::npos; pos = text.find("\\n", pos + 1)) {
        text.replace(pos, 2, "\n");
    }
    return text;
}

void LocalizationManger::ChangeLanguage(const std::string& languageID) {
    if (!hasTable_) return;
    std::string code = table_.HasLanguage(languageID) ? languageID : "en";
    auto it = table_.possibleLanguages.find(code);
    // Null when the table has no "en" column either; lookups then return the key.
    currentLanguage_ = it == table_.possibleLanguages.end() ? nullptr : &it->second;
    currentCode_ = code;
    // Saved before the broadcast so that a listener asking for the saved language gets the new
    // one.
    if (App::reference != nullptr && App::reference->persistance) App::reference->persistance->SaveCurrentLanguage(code);
    if (::EventManager* told = events != nullptr ? events : LanguageEvents()) told->BroadcastOnLanguageChanged();
}

std::string LocalizationManger::GetLanguageCode(int index) const {
    if (index < 0 || index >= static_cast<int>(table_.languageCodes.size())) return "en";
    return table_.languageCodes[static_cast<std::size_t>(index)];
}
