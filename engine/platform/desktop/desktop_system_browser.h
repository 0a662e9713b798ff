#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/platform/system_browser.h"

namespace engine::platform::desktop {

// Opens allowed addresses with "xdg-open", started directly from an argv vector
// ({"xdg-open", url}) by posix_spawnp: no shell ever sees the address. Finished openers
// are reaped on later calls and when the browser goes away.
class DesktopSystemBrowser final : public SystemBrowser {
public:
    // Starts a program from its argv; true when it was started. Tests pass a recorder.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

    DesktopSystemBrowser();
    explicit DesktopSystemBrowser(Spawner spawner);
    ~DesktopSystemBrowser() override;

    bool OpenURL(const std::string& url) override;

private:
    bool Spawn(const std::vector<std::string>& argv);
    void Reap();

    Spawner spawner_;
    std::vector<pid_t> children_;
};

}  // namespace engine::platform::desktop
