#pragma once

#include "engine/platform/on_screen_keyboard.h"

namespace engine::platform::desktop {

// The desktop types on its own keyboard: opening shows nothing.
class DesktopOnScreenKeyboard final : public OnScreenKeyboard {
public:
    void Open(const std::string&) override {}
    void Close() override {}
    bool visible() const override { return false; }
};

}  // namespace engine::platform::desktop
