#pragma once

#include <string>
#include <string_view>

namespace engine::platform {

// Opens web addresses in the system's browser. Only http and https addresses are
// opened; others are refused with an error.
class SystemBrowser {
public:
    virtual ~SystemBrowser() = default;
    // False when refused or the browser could not be started.
    virtual bool OpenURL(const std::string& url) = 0;

    // "http://" or "https://" (any case) followed by a host, and no control characters.
    static bool IsAllowedUrl(std::string_view url);
};

}  // namespace engine::platform
