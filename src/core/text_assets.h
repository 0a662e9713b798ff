#pragma once

#include <optional>
#include <string>

// Text assets loaded by name from the app's assets folder ("Localization" reads
// "Localization.csv"). The folder is the source tree's assets/ unless ZELTOR_ASSETS_DIR
// names another.
class TextAssets {
public:
    static std::string Folder();
    // The text of <Folder>/<name>.csv, .txt or .json (first found); nullopt when none.
    static std::optional<std::string> Load(const std::string& name);
};
