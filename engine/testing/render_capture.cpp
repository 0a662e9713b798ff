/*
 * Builds an off-screen copy of the scene for tests and hands it back as a texture or a PNG file.
 * Capture makes a renderer by name, draws a single frame and reads it back; SavePng runs Capture
 * first and then encodes and writes the result. Failures travel as text in Result::error or
 * through the error pointer.
 */
#include "engine/testing/render_capture.h"

#include <fstream>

#include "engine/core/screen.h"
#include "engine/media/texture2d.h"
#include "engine/render/frame_pass.h"
#include "engine/render/renderer_factory.h"

namespace engine::testing {

RenderCapture::Result RenderCapture::Capture(const std::string& backend) {
    Result result;
    render::RendererOptions options;
    options.width = Screen::width();
    options.height = Screen::height();
    auto made = render::CreateRenderer(backend, options);
    if (!made) {
        result.error = "RenderCapture: " + made.error;
        return result;
    }
    render::Renderer& r = *made.renderer;
    // Checked before drawing, so a backend that keeps no pixels gives a clear error, not an empty
    // frame.
    if (!r.HasPixels()) {
        result.error = "RenderCapture: the \"" + backend + "\" renderer keeps no pixels";
        return result;
    }
    r.BeginFrame(Screen::width(), Screen::height(), Color::Black());
    render::FramePass::DrawAll(r);
    r.EndFrame();
    result.frame = r.ReadPixels();
    if (!result.frame) result.error = "RenderCapture: the frame could not be read back";
    return result;
}

bool RenderCapture::SavePng(const std::string& path, std::string* error, const std::string& backend) {
    Result captured = Capture(backend);
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!captured) return fail(captured.error);
    auto png = captured.frame->EncodeToPNG();
    if (png.empty()) return fail("RenderCapture: PNG encoding failed");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return fail("RenderCapture: cannot write \"" + path + "\"");
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the stream's buffer, so a late write error, such as a full disk, shows only
    // in the check after it.
    out.close();
    if (!out) return fail("RenderCapture: writing \"" + path + "\" failed");
    return true;
}

// With a height of 10, y = 0 reads row 9 and y = 9 reads row 0.
Color32 RenderCapture::PixelAt(const media::Texture2D& frame, int x, int y) {
    return frame.GetPixel32(x, frame.Height() - 1 - y);
}

}  // namespace engine::testing
