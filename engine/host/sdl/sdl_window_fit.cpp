/*
 * Works out a window rectangle from plain numbers in Fit, then has Apply feed it the display's
 * real bounds and hand the result to SDL.
 */
#include "engine/host/sdl/sdl_window_fit.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::host {

// Inputs are raised to at least 1 so the divisions hold. Content of 540x960 on a 1366x768 area has
// 720 rows left, so the scale is 0.75 and the window 405x720 at x 480, y 48.
SdlWindowFit::Area SdlWindowFit::Fit(int contentWidth, int contentHeight, const Area& usable) {
    const int w = std::max(1, contentWidth), h = std::max(1, contentHeight);
    const int roomW = std::max(1, usable.width);
    const int roomH = std::max(1, usable.height - kFrameAllowance);
    const double scale = std::min({1.0, static_cast<double>(roomW) / w, static_cast<double>(roomH) / h});
    Area out;
    out.width = std::max(1, static_cast<int>(std::lround(w * scale)));
    out.height = std::max(1, static_cast<int>(std::lround(h * scale)));
    out.x = usable.x + (usable.width - out.width) / 2;
    // Centres in the space below the allowance, which stays free at the top for the title bar.
    out.y = usable.y + (usable.height - kFrameAllowance - out.height) / 2 + kFrameAllowance;
    return out;
}

bool SdlWindowFit::Apply(SDL_Window* window, int contentWidth, int contentHeight) {
    if (window == nullptr) return false;
    // SDL returns a negative index on failure; the first display is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(display, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) {
        SDL_SetWindowSize(window, std::max(1, contentWidth), std::max(1, contentHeight));
        return false;
    }
    const Area placed = Fit(contentWidth, contentHeight, {bounds.x, bounds.y, bounds.w, bounds.h});
    SDL_SetWindowSize(window, placed.width, placed.height);
    SDL_SetWindowPosition(window, placed.x, placed.y);
    return true;
}

}  // namespace engine::host
