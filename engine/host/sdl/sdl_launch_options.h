#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine::host {

// The engine's side of what the desktop player is started with: its flags, and the same
// settings from a "zeltor.json" file beside the data folder (in its parent folder). Flags
// win over the file; the file wins over the defaults. The app parses its own flags before
// (and reads its own keys of the same file).
struct LaunchOptions {
    std::string dataDir;           // --data-dir DIR (empty: the default data folder)
    bool headless = false;         // --headless: no window, offscreen drawing
    int frames = -1;               // --frames N: stop after N frames (-1: run until closed)
    std::string screenshot;        // --screenshot FILE: a PNG of the last frame
    bool help = false;             // --help
    // Where the settings file was read from ("" when none was found).
    std::string settingsFile;
    // Set by the app, not parsed here: a deep link the platform delivers once started.
    std::string link;

    static constexpr const char* kSettingsFileName = "zeltor.json";

    // Parses argv (argv[0] is the program). On a bad flag or value: nullopt and the
    // reason in `error`. The settings file is read from the folder beside the data folder
    // (given by --data-dir or `defaultDataDir`), then the flags are applied over it.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, const std::string& defaultDataDir,
                                              std::string& error);
    // The usage text printed by --help.
    static std::string Usage();
};

}  // namespace engine::host
