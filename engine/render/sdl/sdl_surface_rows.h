#pragma once

#include <SDL2/SDL_pixels.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;

namespace engine::media {
class Texture2D;
}

namespace engine::render {

class SdlDirtyRows;

// Loops of the SDL backend's own over the rows of a 32-bit surface in memory (ARGB8888,
// rows from the top; x1 and y1 one past the end). The caller has clipped the area to the
// surface and flushed what the renderer queued.
class SdlSurfaceRows {
public:
    // Writes the pixel over the area.
    static void Fill(SDL_Surface* surface, int x0, int y0, int x1, int y1, std::uint32_t argb);
    // Blends a translucent colour over the area: dst = src * a + dst * (1 - a) for colour
    // and alpha alike, each term cut to a whole step of 0..255 as SDL's blended fill does.
    static void Blend(SDL_Surface* surface, int x0, int y0, int x1, int y1, const SDL_Color& color);
    // Copies rows of `pixels` (`width` words a row, its top-left at frame pixel
    // (left, top)) into the area, which lies inside it.
    static void Paste(SDL_Surface* surface, int x0, int y0, int x1, int y1, std::span<const std::uint8_t> pixels,
                      int left, int top, int width);
    // Copies `from` of `source` (ARGB8888) with its top-left at (x, y), only inside the area:
    // each texel times `tint`, then blended over what is there as SDL's blended copy does
    // (colour and alpha times the texel's alpha, plus what is there times the rest, each
    // term cut to a whole step), or written as it is when `blend` is off; mirrored left to
    // right and top to bottom as asked.
    struct CopyMode {
        SDL_Color tint;
        bool blend = true;
        bool flipX = false;
        bool flipY = false;
    };
    static void Copy(SDL_Surface* surface, int x0, int y0, int x1, int y1, SDL_Surface* source, const SDL_Rect& from,
                     int x, int y, const CopyMode& mode);
    // The whole surface into `rows` (resized to it), and the spans of `spans` back from them.
    static void Save(SDL_Surface* surface, std::vector<std::uint32_t>& rows);
    static void Restore(SDL_Surface* surface, const std::vector<std::uint32_t>& rows, const SdlDirtyRows& spans);
    // A surface of this layout over `pixels` (resized to it, with RasterTarget::kSparePixels
    // past its last row for loops that run several at a time); nullptr with SDL's error
    // when it fails.
    static SDL_Surface* Make(int width, int height, std::vector<std::uint32_t>& pixels);
    // The surface's pixels as an RGBA texture; nullptr when they cannot be converted.
    static std::shared_ptr<media::Texture2D> ToTexture(SDL_Surface* surface);
};

}  // namespace engine::render
