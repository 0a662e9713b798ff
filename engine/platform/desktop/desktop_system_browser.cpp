/*
 * Hands web addresses to the system's opener program and keeps track of the processes it starts.
 * OpenURL first reaps finished openers, then checks the address, and only then calls the spawner,
 * which is Spawn unless the constructor was given another. Spawn records each process id in
 * children_, and Reap removes it once the process has ended.
 */
#include "engine/platform/desktop/desktop_system_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

extern char** environ;

namespace engine::platform::desktop {
namespace {

// The address as it may appear in a log line.
std::string Printable(const std::string& url) {
    // Control bytes become '?', so an address cannot break a log line: "a", newline, "b" gives
    // "a?b". Bytes from 0x80 up pass unchanged, which keeps UTF-8 readable.
    std::string out;
    for (char ch : url) {
        unsigned char c = static_cast<unsigned char>(ch);
        out += c < 0x20 || c == 0x7f ? '?' : ch;
    }
    return out;
}

}  // namespace

DesktopSystemBrowser::DesktopSystemBrowser() : spawner_([this](const std::vector<std::string>& argv) {
    return Spawn(argv);
}) {}

DesktopSystemBrowser::DesktopSystemBrowser(Spawner spawner) : spawner_(std::move(spawner)) {}

// Reap does not block, so destruction does not wait for an opener that is still running.
DesktopSystemBrowser::~DesktopSystemBrowser() { Reap(); }

bool DesktopSystemBrowser::OpenURL(const std::string& url) {
    Reap();
    if (!IsAllowedUrl(url)) {
        Log::Error("OpenURL: refused \"" + Printable(url) + "\": only http and https addresses are opened");
        return false;
    }
    if (!spawner_ || !spawner_({"xdg-open", url})) {
        Log::Error("OpenURL: cannot start the system browser (xdg-open) for \"" + Printable(url) + "\"");
        return false;
    }
    return true;
}

bool DesktopSystemBrowser::Spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow from argv, which outlives the spawn call; the list must end in a null
    // pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    // posix_spawnp returns its error number, so rc is used here and not errno.
    if (rc != 0) {
        Log::Warning(std::string("OpenURL: posix_spawnp failed: ") + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void DesktopSystemBrowser::Reap() {
    for (auto it = children_.begin(); it != children_.end();) {
        int status = 0;
        pid_t done = ::waitpid(*it, &status, WNOHANG);
        // waitpid gives the id for a finished child, 0 for a running one, and ECHILD when there is
        // no such child left to wait for.
        if (done == *it || (done < 0 && errno == ECHILD)) {
            it = children_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::platform::desktop
