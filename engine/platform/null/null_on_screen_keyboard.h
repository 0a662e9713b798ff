#pragma once

#include "engine/platform/on_screen_keyboard.h"

namespace engine::platform::null {

// Inert: what Services gives while no service is installed (neutral answers, no
// logging, nothing ever reported).
class NullOnScreenKeyboard final : public OnScreenKeyboard {
public:
    void Open(const std::string&) override {}
    void Close() override {}
    bool visible() const override { return false; }
};

}  // namespace engine::platform::null
