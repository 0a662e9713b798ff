#pragma once

#include <functional>
#include <string>

namespace engine {

// Facts and requests about the running app. Set up by the player at boot from its
// settings and reset when it shuts down.
class Application {
public:
    // The app's data folder: the path given to the player, else "$XDG_DATA_HOME/zeltor",
    // else "$HOME/.local/share/zeltor". Created owner-only (0700) at boot.
    static const std::string& persistentDataPath();
    // -1 (the platform default) unless set.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The player setting "running in development" (the desktop player's --dev flag).
    static bool runningInDevelopment();
    // The app's version text from the player settings.
    static const std::string& version();

    // Asks the player to stop after the current frame.
    static void Quit();
    static bool quitRequested();

    // Opens an http or https address in the system browser through the opener the
    // platform layer installed (it starts the browser from an argv vector, no shell).
    // Other schemes are refused with an error. False when refused or no opener is installed.
    static bool OpenURL(const std::string& url);
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);

    // Where the data folder goes for a given setting (empty: from the environment).
    static std::string ResolveDataPath(const std::string& given);

private:
    friend class Player;
    struct State {
        std::string dataPath;
        int targetFrameRate = -1;
        bool development = false;
        std::string version;
        bool quit = false;
        UrlOpener opener;
    };
    static void Reset();
    static State& state();
};

}  // namespace engine
