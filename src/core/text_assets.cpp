/*
 * Finds a text asset by bare name in one folder and returns its whole content, reading the disk on
 * each call with no cache.
 */
#include "src/core/text_assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

std::string TextAssets::Folder() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("ZELTOR_ASSETS_DIR"); dir != nullptr && *dir != '\0') return dir;
    return std::string(ZK_SOURCE_DIR) + "/assets";
}

std::optional<std::string> TextAssets::Load(const std::string& name) {
    // Keeps the lookup inside the folder: "a/b" and "../a" are refused before a path is built.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        return std::nullopt;
    }
    for (const char* ext : {".csv", ".txt", ".json"}) {
        // Binary mode keeps line endings as stored. An existing empty file yields an empty string,
        // not nullopt.
        std::ifstream in(Folder() + "/" + name + ext, std::ios::binary);
        if (!in) continue;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}
