#pragma once

#include <cstdint>
#include <span>

namespace engine::render {

// What filling one triangle's rows needs of it, worked out once when it is given.
struct RasterSetup {
    // e(x, y) = origin + stepX * x + stepY * y
    struct Edge {
        float stepX, stepY, origin;
    };
    // An attribute over the screen: value(x, y) = origin + dx * x + dy * y.
    struct Plane {
        float origin, dx, dy;
        float At(float x, float y) const { return origin + dx * x + dy * y; }
    };
    // The pixels of its bounding box, ends included.
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Edge edges[3];
    Plane depth, q, uq, vq, fog;
    // Colours with their channels in the picture's byte order.
    float color[4];
    float fogColor[3];
    std::span<const std::uint8_t> texels;
    // Where in a texel the channels of the picture's first three bytes lie.
    int texelChannel[3] = {0, 1, 2};
    int tw = 0, th = 0;
    bool textured = false, fogged = false;
};

}  // namespace engine::render
