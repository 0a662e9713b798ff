/*
 * Passes text to SDL only while its video subsystem is up; SDL returns 0 on success.
 */
#include "engine/platform/desktop/desktop_clipboard.h"

#include <SDL.h>

namespace engine::platform::desktop {

bool DesktopClipboard::SetText(const std::string& text) {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace engine::platform::desktop
