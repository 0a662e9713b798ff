/*
 * Appends to one growing string, shows its tail in the panel, and opens the panel again on a write
 * after OnClose has hidden it.
 */
#include "src/devtools/test_console_controller.h"

#include "engine/core/game_object.h"

namespace ZeltorKorvo::DevTools {

void TestConsoleController::Log(const std::string& s) {
    text_ += s;
    if (shown) {
        // The scan runs back to the newline just before the tail, counting the closing newline
        // too: with shownLines 1, "a\nb\n" stops at index 1, and start + 1 shows "b\n".
        std::size_t start = text_.size();
        for (int lines = 0; start > 0 && lines <= shownLines; --start) {
            if (text_[start - 1] == '\n') ++lines;
        }
        shown->SetText(text_.substr(start == 0 ? 0 : start + 1));
    }
    gameObject()->SetActive(true);
}

void TestConsoleController::OnClose() { gameObject()->SetActive(false); }

}  // namespace ZeltorKorvo::DevTools
