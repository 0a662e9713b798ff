#pragma once

#include "engine/platform/clipboard.h"

namespace engine::platform::desktop {

// The desktop's clipboard, through the window system; refuses while no window system
// is up (an offscreen run).
class DesktopClipboard final : public Clipboard {
public:
    bool SetText(const std::string& text) override;
};

}  // namespace engine::platform::desktop
