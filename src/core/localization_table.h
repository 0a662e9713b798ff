#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The string table read from the comma-separated localization text: a header row whose
// fields after the first are language codes, then one row per key. A field may be quoted
// ("a, b" keeps its comma; "" inside quotes is one quote; quoted fields may span lines).
// Carriage returns are dropped from codes, keys and texts. For each language the first
// row with a key wins. A row with fewer texts than languages leaves the missing ones
// absent, so looking them up shows the key.
class LocalizationTable {
public:
    std::vector<std::string> languageCodes;
    std::map<std::string, std::map<std::string, std::string>> possibleLanguages;

    void Read(std::string_view text, char lineSeparator = '\n', char fieldSeparator = ',');
    bool empty() const { return languageCodes.empty(); }
    bool HasLanguage(const std::string& code) const { return possibleLanguages.count(code) != 0; }

    // The rows of `text` split into fields.
    static std::vector<std::vector<std::string>> SplitRows(std::string_view text, char lineSeparator,
                                                           char fieldSeparator);
};
