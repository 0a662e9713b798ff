#pragma once

#include <functional>
#include <string>

#include "engine/host/sdl/sdl_launch_options.h"

namespace engine::host {

// Runs the desktop player: a window (540x960 portrait, 960x540 landscape, following
// Screen's orientation) or, headless, an offscreen surface; the player's frames on real
// time (headless: 1/60 s per frame); SDL input fed to the input driver; a PNG of the last
// frame when asked. Returns the process exit status: 0 when done, 1 when the player or
// the screenshot failed, 2 when there is no display and no --headless.
class SdlDesktopHost {
public:
    // Runs after Boot: registers the scenes and loads the first one.
    using Start = std::function<bool()>;

    static int Run(const LaunchOptions& options, const Start& start);

    // Frames a headless run makes when --frames is not given.
    static constexpr int kDefaultHeadlessFrames = 60;
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
    // The first frames are logged (Info) with the time since Run began.
    static constexpr int kFramesTimed = 5;
};

}  // namespace engine::host
