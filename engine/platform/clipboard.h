#pragma once

#include <string>

namespace engine::platform {

// The system clipboard. Texts put there may be secrets (a new account's password): an
// implementation never logs them.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // False when the text could not be put on the clipboard.
    virtual bool SetText(const std::string& text) = 0;
};

}  // namespace engine::platform
