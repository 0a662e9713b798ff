#pragma once

// What a screen still shows in English after a switch to Spanish: its shown texts checked
// against the English texts of the app's string table.

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/core/localization_table.h"

namespace zeltor_test {

// The English and Spanish texts of the string table.
struct EnglishTable {
    std::vector<std::string> english;
    std::map<std::string, std::string> spanishOf;  // by the English text
    // Texts with a number or a name put in ("Question/Word No. {0} can't be empty"), as the
    // part before and the part after the blank.
    std::vector<std::pair<std::string, std::string>> patterns;
};

// `checkout` is the source folder, which holds assets/Localization.csv.
inline EnglishTable ReadEnglishTable(const std::string& checkout) {
    std::ifstream csv(checkout + "/assets/Localization.csv");
    std::stringstream text;
    text << csv.rdbuf();
    LocalizationTable table;
    table.Read(text.str());
    EnglishTable out;
    const auto& en = table.possibleLanguages.at("en");
    const auto& es = table.possibleLanguages.at("es");
    // A text that some key writes alike in both languages ("Sparks") proves nothing.
    std::set<std::string> alike;
    for (const auto& [key, value] : en) {
        const auto spanish = es.find(key);
        if (spanish != es.end() && spanish->second == value) alike.insert(value);
    }
    for (const auto& [key, value] : en) {
        const auto spanish = es.find(key);
        if (spanish == es.end() || alike.count(value) != 0) continue;
        out.english.push_back(value);
        out.spanishOf[value] = spanish->second;
        if (const std::size_t blank = value.find("{0}"); blank != std::string::npos) {
            out.patterns.emplace_back(value.substr(0, blank), value.substr(blank + 3));
        }
    }
    return out;
}

inline bool ReadsAsEnglish(const std::string& shown, const EnglishTable& table) {
    if (table.spanishOf.count(shown) != 0) return true;
    for (const auto& [before, after] : table.patterns) {
        if (shown.size() > before.size() + after.size() && shown.compare(0, before.size(), before) == 0 &&
            shown.compare(shown.size() - after.size(), after.size(), after) == 0) {
            return true;
        }
    }
    return false;
}

// The shown texts under `root` that still read as an English text of the table.
inline std::vector<std::string> StillEnglish(engine::GameObject* root, const EnglishTable& table) {
    std::vector<std::string> left;
    if (root == nullptr) return {"(no such object)"};
    for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) {
        if (!text->isActiveAndEnabled() || text->text().empty()) continue;
        if (ReadsAsEnglish(text->text(), table)) left.push_back(text->gameObject()->name + ": " + text->text());
    }
    return left;
}

// The shown texts under `root` that their rectangles cut (a line dropped for want of room).
inline std::vector<std::string> CutTexts(engine::GameObject* root) {
    std::vector<std::string> cut;
    if (root == nullptr) return {"(no such object)"};
    for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) {
        if (!text->isActiveAndEnabled() || text->text().empty()) continue;
        if (!text->layout().fits) cut.push_back(text->gameObject()->name + ": " + text->text());
    }
    return cut;
}

}  // namespace zeltor_test
