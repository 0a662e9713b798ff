#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine::host {

// What the desktop player is started with: flags, and the same settings from a
// "zeltor.json" file beside the data folder (in its parent folder). Flags win over the
// file; the file wins over the defaults.
struct LaunchOptions {
    std::string dataDir;           // --data-dir DIR (empty: the default data folder)
    std::string env;               // --env production|test|staging|custom (empty: the app's settings)
    std::string baseUrl;           // --base-url URL (for the custom environment)
    std::string link;              // --link URL: a deep link to open once started
    std::string ui;                // --ui windows|screens (empty: the app's default)
    bool headless = false;         // --headless: no window, offscreen drawing
    int frames = -1;               // --frames N: stop after N frames (-1: run until closed)
    std::string screenshot;        // --screenshot FILE: a PNG of the last frame
    bool help = false;             // --help
    // Where the settings file was read from ("" when none was found).
    std::string settingsFile;

    static constexpr const char* kSettingsFileName = "zeltor.json";
    static constexpr const char* kEnvironments[] = {"production", "test", "staging", "custom"};
    static constexpr const char* kUiGenerations[] = {"windows", "screens"};

    // Parses argv (argv[0] is the program). On a bad flag or value: nullopt and the
    // reason in `error`. The settings file is read from the folder beside the data folder
    // (given by --data-dir or `defaultDataDir`), then the flags are applied over it.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, const std::string& defaultDataDir,
                                              std::string& error);
    // The usage text printed by --help.
    static std::string Usage();
};

}  // namespace engine::host
