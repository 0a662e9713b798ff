#pragma once

#include "engine/platform/system_browser.h"

namespace engine::platform::null {

// Inert: what Services gives while no service is installed (neutral answers, no
// logging, nothing ever reported).
class NullSystemBrowser final : public SystemBrowser {
public:
    bool OpenURL(const std::string&) override { return false; }
};

}  // namespace engine::platform::null
