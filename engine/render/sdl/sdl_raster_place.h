#pragma once

#include "engine/math/rect.h"

namespace engine::render {

// Where a camera's picture of width x height pixels lands in a frame whose rows run from the
// top: it is taken as it is only when it falls on whole pixels, one for one, inside the frame.
struct SdlRasterPlace {
    bool fits = false;
    int x0 = 0, y0 = 0;  // its top left pixel
    int x1 = 0, y1 = 0;  // one past its bottom right pixel

    static SdlRasterPlace Of(const Rect& destination, int width, int height, int frameWidth, int frameHeight);
};

}  // namespace engine::render
