#include "engine/host/sdl/sdl_desktop_host.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/player.h"
#include "engine/host/sdl/sdl_input_feed.h"
#include "engine/host/sdl/sdl_window_fit.h"
#include "engine/input/input_driver.h"
#include "engine/input/player_input.h"
#include "engine/media/microphone.h"
#include "engine/media/mixer.h"
#include "engine/media/player_hooks.h"
#include "engine/media/sdl/sdl_capture_device.h"
#include "engine/media/sdl/sdl_mixer.h"
#include "engine/net/player_hooks.h"
#include "engine/platform/desktop/desktop_platform.h"
#include "engine/render/frame_pass.h"
#include "engine/render/renderer_factory.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sdl/sdl_renderers.h"

namespace engine::host {

namespace {
// Starts SDL video on a real display. SDL falls back to its in-memory drivers when there
// is none; those count as no display unless SDL_VIDEODRIVER asked for them by name.
bool DisplayAvailable(std::string& why) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    bool named = driver && *driver;
    if (!named && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    std::string current = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!named && (current == "offscreen" || current == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        why = "only the \"" + current + "\" video driver started";
        return false;
    }
    return true;
}

// Draws the scene once more into an offscreen surface (window runs keep no pixels).
bool Screenshot(render::Renderer& frameRenderer, const std::string& path) {
    std::string error;
    if (frameRenderer.HasPixels()) {
        if (frameRenderer.SaveFrame(path, &error)) return true;
    } else {
        render::RendererOptions o;
        o.width = Screen::width();
        o.height = Screen::height();
        auto made = render::CreateRenderer("sdl-offscreen", o);
        if (!made) {
            error = made.error;
        } else {
            made.renderer->BeginFrame(Screen::width(), Screen::height(), Color::Black());
            render::FramePass::DrawAll(*made.renderer);
            made.renderer->EndFrame();
            if (made.renderer->SaveFrame(path, &error)) return true;
        }
    }
    Log::Error("zeltor: screenshot \"" + path + "\" failed: " + error);
    return false;
}
// Web polling, sound, recording and the platform services of a desktop run. Headless
// runs keep the silent mixer and the fed capture device, so they need no sound card.
void AttachDesktopServices(const LaunchOptions& options) {
    net::AttachToRun();
    if (!options.headless) {
        std::string error;
        if (auto mixer = media::SdlMixer::Open("", &error)) {
            media::Mixer::Install(std::move(mixer));
        } else {
            Log::Warning("zeltor: no sound output (" + error + "); playing silently");
        }
        if (auto capture = media::SdlCaptureDevice::Create("", &error)) {
            media::Microphone::Install(std::move(capture));
        } else {
            Log::Warning("zeltor: no microphone (" + error + ")");
        }
    }
    media::AttachToRun();
    platform::desktop::InstallDesktopPlatform({Application::persistentDataPath(), options.link, ""});
}
}  // namespace

int SdlDesktopHost::Run(const LaunchOptions& options, const Start& start) {
    const auto launched = std::chrono::steady_clock::now();
    render::RegisterSdlRenderers();
    if (!options.headless) {
        std::string why;
        if (!DisplayAvailable(why)) {
            std::fprintf(stderr, "zeltor: no display available (%s); run with --headless\n", why.c_str());
            return 2;
        }
    }
    render::RendererOptions ro;
    ro.title = "Zeltor";
    bool portrait = Screen::currentOrientation() == ScreenOrientation::Portrait ||
                    Screen::currentOrientation() == ScreenOrientation::PortraitUpsideDown;
    ro.width = portrait ? 540 : 960;
    ro.height = portrait ? 960 : 540;
    auto made = render::CreateRenderer(options.headless ? "sdl-offscreen" : "sdl-window", ro);
    if (!made) {
        if (!options.headless) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        std::fprintf(stderr, "zeltor: %s\n", made.error.c_str());
        return options.headless ? 1 : 2;
    }
    auto* window = dynamic_cast<render::SdlRenderer*>(made.renderer.get());
    if (window != nullptr) SdlWindowFit::Apply(window->window(), ro.width, ro.height);

    PlayerSettings settings;
    settings.dataPath = options.dataDir;
    settings.renderer = std::move(made.renderer);
    int status = 0;
    {
        Player player(std::move(settings));
        if (!player.Boot()) {
            if (!options.headless) SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return 1;
        }
        render::FramePass::EnsureRegistered();
        AttachDesktopServices(options);
        input::InputDriver driver;
        SdlInputFeed feed(driver);
        // A still screen is not drawn again; a window that was uncovered or resized is.
        player.renderer().SetSkipUnchangedFrames(true);
        auto poll = [&] {
            if (options.headless) return;
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_WINDOWEVENT) player.renderer().Invalidate();
                feed.Handle(e, Screen::height());
            }
        };
        input::PlayerInput::Install(driver, poll);
        if (!options.headless) SDL_StartTextInput();

        if (!start || !start()) {
            status = 1;
        } else {
            // At most 60 frames a second: vsync holds the present back where there is
            // one, and the pacer sleeps out the rest (always on a frame nothing changed).
            const Uint64 origin = SDL_GetPerformanceCounter();
            FramePacer pacer(
                [origin] {
                    return static_cast<double>(SDL_GetPerformanceCounter() - origin) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
                },
                [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); });
            int shownWidth = ro.width, shownHeight = ro.height;
            for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
                float dt = kHeadlessFrameSeconds;
                if (!options.headless) {
                    dt = static_cast<float>(pacer.BeginFrame());
                    if (Screen::width() != shownWidth || Screen::height() != shownHeight) {
                        shownWidth = Screen::width();
                        shownHeight = Screen::height();
                        // A turn keeps the window on the display, centred, at a size that fits.
                        if (window) SdlWindowFit::Apply(window->window(), shownWidth, shownHeight);
                    }
                }
                feed.Tick(dt);
                player.Step(dt);
                if (!options.headless) pacer.EndFrame();
                // How soon the app shows itself (the log's record of a start).
                if (frame < kFramesTimed) {
                    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - launched);
                    Log::Info("SdlDesktopHost: frame " + std::to_string(frame + 1) + " shown " +
                              std::to_string(ms.count()) + " ms after start");
                }
                if (feed.quitRequested() || Application::quitRequested()) break;
                if (options.headless && options.frames < 0 && frame + 1 >= kDefaultHeadlessFrames) break;
            }
            if (!options.screenshot.empty() && !Screenshot(player.renderer(), options.screenshot)) status = 1;
        }
        if (!options.headless) SDL_StopTextInput();
        player.Shutdown();
    }
    if (!options.headless) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The player is the process's only SDL user; this frees what the drivers keep.
    SDL_Quit();
    return status;
}

}  // namespace engine::host
