#pragma once

struct SDL_Window;

namespace engine::host {

// Sizes and places the player's window: the content's proportions kept, as large as the
// display's usable area allows (never larger than the design size), centred on that area.
// The renderer's logical size scales the content and maps the mouse to it.
class SdlWindowFit {
public:
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // Room kept for the window's title bar and frame.
    static constexpr int kFrameAllowance = 48;

    // The window for content of contentWidth x contentHeight on `usable`.
    static Area Fit(int contentWidth, int contentHeight, const Area& usable);
    // Applies Fit on the display the window is on (its usable bounds); false when SDL
    // cannot tell them, and then the window only takes the content's size.
    static bool Apply(SDL_Window* window, int contentWidth, int contentHeight);
};

}  // namespace engine::host
