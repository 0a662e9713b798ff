#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

namespace engine::render {

// Settings a backend may use when it is created.
struct RendererOptions {
    // Window title (window backends).
    std::string title = "Zeltor";
    // Initial window or surface size in pixels.
    int width = 540;
    int height = 960;
    // Regular, bold, italic and bold-italic font files (backends that draw text).
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string italicFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
    std::string boldItalicFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
    // False: frames are measured, not drawn (offscreen backends). Texts are measured and
    // rasterised with the same fonts as when drawing, and draws are counted and compared
    // as usual, but no pixel is written and no 3D scene is rasterised: the renderer keeps
    // no pixels. For players whose frames nobody looks at (captures draw on their own).
    bool draws = true;
};

// The outcome of CreateRenderer: a renderer, or the reason there is none.
struct RendererCreation {
    std::unique_ptr<Renderer> renderer;
    std::string error;
    explicit operator bool() const { return renderer != nullptr; }
};

using RendererMaker = std::function<std::unique_ptr<Renderer>(const RendererOptions& options, std::string& error)>;

// Makes the backend called `name`. "null" is always known; the SDL backends
// ("sdl-window", "sdl-offscreen") are known once RegisterSdlRenderers() (from
// engine/render/sdl/sdl_renderers.h, in zk_engine_sdl) has run. An unknown name, or a
// backend that fails to start, gives no renderer and an error naming it; there is no
// fallback to another backend.
RendererCreation CreateRenderer(std::string_view name, const RendererOptions& options = {});

// Adds (or replaces) a backend under `name`.
void RegisterRendererBackend(const std::string& name, RendererMaker maker);
// Known backend names, sorted.
std::vector<std::string> RendererBackendNames();

}  // namespace engine::render
