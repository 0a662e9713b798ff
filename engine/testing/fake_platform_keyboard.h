#pragma once

#include <string>
#include <vector>

#include "engine/platform/on_screen_keyboard.h"

namespace engine::testing {

// Records opening and closing; visible between the two.
class FakeOnScreenKeyboard final : public platform::OnScreenKeyboard {
public:
    void Open(const std::string& text) override {
        opened_.push_back(text);
        visible_ = true;
    }
    void Close() override {
        ++closes_;
        visible_ = false;
    }
    bool visible() const override { return visible_; }

    // The texts it was opened for, in order.
    const std::vector<std::string>& opened() const { return opened_; }
    int closes() const { return closes_; }

private:
    std::vector<std::string> opened_;
    int closes_ = 0;
    bool visible_ = false;
};

}  // namespace engine::testing
