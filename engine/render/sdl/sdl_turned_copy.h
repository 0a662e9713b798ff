#pragma once

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>

struct SDL_Surface;

namespace engine::render {

// A part of a texture drawn turned about the centre of its destination, straight into the
// frame: each frame pixel inside the turned rectangle takes the texel it falls on (filtered,
// the four around it weighed by nearness), tinted and blended over the pixel as a plain
// copy is. Nothing is allocated and no turned copy of the texture is made.
class SdlTurnedCopy {
public:
    struct Turn {
        // Texels of the source (ARGB8888).
        SDL_Rect from{};
        // Frame pixels (rows from the top) before the turn.
        SDL_Rect to{};
        // Clockwise on the frame.
        double degrees = 0.0;
        bool flipX = false;
        bool flipY = false;
        bool filtered = false;
        SDL_Color tint{255, 255, 255, 255};
    };
    // The frame pixels the turned rectangle can reach.
    static SDL_Rect Reach(const Turn& turn);
    // Draws the turn into [x0, x1) x [y0, y1) of the frame only.
    static void Draw(SDL_Surface* frame, int x0, int y0, int x1, int y1, SDL_Surface* source, const Turn& turn);
};

}  // namespace engine::render
