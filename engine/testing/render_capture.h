#pragma once

#include <memory>
#include <string>

#include "engine/math/color32.h"

namespace engine::media {
class Texture2D;
}

namespace engine::testing {

// Draws the running player's current scene content (cameras, then UI canvases) at the
// screen size into a renderer made by name (default "sdl-offscreen"; the test binary
// registers the SDL backends first with engine::render::RegisterSdlRenderers()), and
// hands back the pixels or writes them as PNG. Call it between frames.
class RenderCapture {
public:
    struct Result {
        std::shared_ptr<media::Texture2D> frame;
        std::string error;
        explicit operator bool() const { return frame != nullptr; }
    };

    static Result Capture(const std::string& backend = "sdl-offscreen");
    [[nodiscard]] static bool SavePng(const std::string& path, std::string* error = nullptr,
                                      const std::string& backend = "sdl-offscreen");
    // The pixel at screen point (x, y) counted from the bottom-left corner (frames store
    // their top row first); out-of-range points read the nearest edge pixel.
    static Color32 PixelAt(const media::Texture2D& frame, int x, int y);
};

}  // namespace engine::testing
