/*
 * Accepts a destination only at an exact whole-pixel position and size inside the frame, and turns
 * it from y upwards to rows from the top.
 */
#include "engine/render/sdl/sdl_raster_place.h"

#include <cmath>

namespace engine::render {

SdlRasterPlace SdlRasterPlace::Of(const Rect& destination, int width, int height, int frameWidth, int frameHeight) {
    SdlRasterPlace place;
    if (width < 1 || height < 1) return place;
    // In a frame 960 high, a rectangle from y = 100 to y = 300 has its top at row 660.
    const float x = destination.x, top = static_cast<float>(frameHeight) - destination.YMax();
    if (x != std::floor(x) || top != std::floor(top) || destination.width != static_cast<float>(width) ||
        destination.height != static_cast<float>(height)) {
        return place;
    }
    if (x < 0.0f || top < 0.0f || x + destination.width > static_cast<float>(frameWidth) ||
        top + destination.height > static_cast<float>(frameHeight)) {
        return place;
    }
    place.fits = true;
    place.x0 = static_cast<int>(x);
    place.y0 = static_cast<int>(top);
    place.x1 = place.x0 + width;
    place.y1 = place.y0 + height;
    return place;
}

}  // namespace engine::render
