/*
 * Turns the start options into two Log calls, console level first, so the level is set even when
 * no file is asked for or can be opened.
 */
#include "engine/core/log_setup.h"

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

std::string LogSetup::Apply(bool verbose, std::string_view levelSetting, const std::string& folder,
                            const std::string& fileName) {
    const bool everything = verbose || levelSetting == "debug";
    Log::SetConsoleLevel(everything ? LogLevel::Info : LogLevel::Warning);
    if (folder.empty()) return {};
    std::error_code ignored;
    // A failure is not reported here; the result of SetFile alone decides what is returned.
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    return Log::SetFile(path) ? path : std::string();
}

}  // namespace engine
