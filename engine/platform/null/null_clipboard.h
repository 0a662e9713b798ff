#pragma once

#include "engine/platform/clipboard.h"

namespace engine::platform::null {

// Inert: no clipboard, so nothing is ever copied.
class NullClipboard final : public Clipboard {
public:
    bool SetText(const std::string&) override { return false; }
};

}  // namespace engine::platform::null
