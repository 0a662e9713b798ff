#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/math/rect.h"

namespace engine::render {

// A renderer that takes a camera's rasterized picture straight into its frame, with no
// texture upload in between: the picture is made in the frame's own layout (words
// 0xAARRGGBB, RasterLayout::Argb) and copied once. A renderer declines when it has no frame in
// memory, and the picture is drawn as a texture instead (as a picture shown again is
// while unchanged frames are skipped, so that its frame can count as unchanged).
class RasterTarget {
public:
    virtual ~RasterTarget() = default;
    // Whether an opaque picture of width x height pixels drawn 1:1 over `destination`
    // (frame pixels, origin bottom-left) can go straight to the frame in the open frame.
    virtual bool TakesRaster(const Rect& destination, int width, int height) const = 0;
    // Copies the picture (width x height opaque pixels in the Argb layout, top row first)
    // over `destination`, inside the clip in force; draws nothing unless TakesRaster says
    // yes for the same arguments.
    virtual void DrawRaster(std::span<const std::uint8_t> pixels, const Rect& destination, int width, int height) = 0;

    // Pixels past a row that a picture drawn in place may read and write back as they
    // were: its loops run several pixels at a time up to its last.
    static constexpr std::size_t kSparePixels = 7;
    // The frame's own pixels under `destination`, for the picture to be drawn there in
    // place rather than copied: the top left pixel and the distance between rows in
    // pixels, with kSparePixels writable pixels past each row. `first` is null when the
    // frame cannot take it so (TakesRaster says no, or the clip in force cuts into it);
    // then DrawRaster is the way. A picture drawn in place is followed by CloseRaster.
    struct RasterRows {
        std::uint32_t* first = nullptr;
        std::size_t stride = 0;
    };
    virtual RasterRows OpenRaster(const Rect& /*destination*/, int /*width*/, int /*height*/) { return {}; }
    virtual void CloseRaster(const Rect& /*destination*/, int /*width*/, int /*height*/) {}
};

}  // namespace engine::render
