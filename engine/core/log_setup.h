#pragma once

#include <string>
#include <string_view>

namespace engine {

// How a player sets up its log at start: the terminal shows warnings and errors only,
// unless asked for everything (a verbose flag, or the level setting "debug"); the whole
// log goes to "<file name>" in the data folder.
class LogSetup {
public:
    // Sets the console level and opens the log file in `folder` (made when missing). Gives
    // the file's path, or "" when it cannot be written (the log then has no file).
    static std::string Apply(bool verbose, std::string_view levelSetting, const std::string& folder,
                             const std::string& fileName);
};

}  // namespace engine
