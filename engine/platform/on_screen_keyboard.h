#pragma once

#include <string>

namespace engine::platform {

// The on-screen keyboard that text fields open while they are edited.
class OnScreenKeyboard {
public:
    virtual ~OnScreenKeyboard() = default;
    // Shows the keyboard for editing `text`.
    virtual void Open(const std::string& text) = 0;
    virtual void Close() = 0;
    virtual bool visible() const = 0;
};

}  // namespace engine::platform
