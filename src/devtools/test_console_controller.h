#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::DevTools {

// The API tester's console: everything written to it, one entry after another with no
// separator; closing hides it and keeps the text. The panel shows the newest lines.
class TestConsoleController : public engine::Component {
public:
    engine::Ref<engine::ui::Text> shown;
    // How many of the last lines the panel shows.
    int shownLines = 16;

    void Log(const std::string& s);
    void OnClose();
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace ZeltorKorvo::DevTools
