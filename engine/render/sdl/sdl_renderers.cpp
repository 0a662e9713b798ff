/*
 * Registers the two SDL backends by name, each with a factory that passes the options and `error`
 * on to SdlRenderer and hands the result back as a Renderer pointer.
 */
#include "engine/render/sdl/sdl_renderers.h"

#include "engine/render/renderer_factory.h"
#include "engine/render/sdl/sdl_renderer.h"

namespace engine::render {

void RegisterSdlRenderers() {
    RegisterRendererBackend("sdl-window", [](const RendererOptions& options, std::string& error) {
        return std::unique_ptr<Renderer>(SdlRenderer::CreateWindowed(options, error));
    });
    RegisterRendererBackend("sdl-offscreen", [](const RendererOptions& options, std::string& error) {
        return std::unique_ptr<Renderer>(SdlRenderer::CreateOffscreen(options, error));
    });
}

}  // namespace engine::render
