/*
 * Holds the app-wide settings and requests in one static State that the accessors read and write.
 * Quit only sets a flag for others to poll. OpenURL checks an address before passing it to the
 * installed opener, and ResolveDataPath works out a folder without creating it or storing the
 * result.
 */
#include "engine/core/application.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine {

Application::State& Application::state() {
    static State s;
    return s;
}

const std::string& Application::persistentDataPath() { return state().dataPath; }
int Application::targetFrameRate() { return state().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
bool Application::runningInDevelopment() { return state().development; }
const std::string& Application::version() { return state().version; }
void Application::Quit() { state().quit = true; }
bool Application::quitRequested() { return state().quit; }
void Application::SetUrlOpener(UrlOpener opener) { state().opener = std::move(opener); }
// The opener is cleared as well, so it must be installed again before OpenURL can work.
void Application::Reset() { state() = State{}; }

namespace {
bool HasWebScheme(const std::string& url) {
    auto starts = [&](const char* prefix) {
        std::size_t n = std::char_traits<char>::length(prefix);
        if (url.size() <= n) return false;
        for (std::size_t i = 0; i < n; ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        }
        return true;
    };
    return starts("http://") || starts("https://");
}

bool HasControlOrSpace(const std::string& url) {
    // Unsigned, so bytes of 0x80 and above, as in UTF-8 text, are not taken for control
    // characters.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) return true;
    }
    return false;
}
}  // namespace

bool Application::OpenURL(const std::string& url) {
    if (!HasWebScheme(url) || HasControlOrSpace(url)) {
        Log::Error("Application::OpenURL: refused \"" + url + "\"; only http and https addresses are opened");
        return false;
    }
    if (!state().opener) {
        Log::Warning("Application::OpenURL: no browser opener is installed; \"" + url + "\" was not opened");
        return false;
    }
    return state().opener(url);
}

std::string Application::ResolveDataPath(const std::string& given) {
    if (!given.empty()) return given;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only absolute paths count; an unset, empty or relative variable falls through to the next
    // choice, and the last one is relative to the working directory.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/zeltor";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/zeltor";
    return "zeltor-data";
}

}  // namespace engine
