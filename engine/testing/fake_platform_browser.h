#pragma once

#include <string>
#include <vector>

#include "engine/platform/system_browser.h"

namespace engine::testing {

// Records the addresses it is asked to open. Like the desktop browser it refuses
// anything but http and https with the same error; it opens nothing.
class FakeSystemBrowser final : public platform::SystemBrowser {
public:
    bool OpenURL(const std::string& url) override;

    // Accepted addresses, in order.
    const std::vector<std::string>& opened() const { return opened_; }
    const std::vector<std::string>& refused() const { return refused_; }

private:
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
};

}  // namespace engine::testing
