/*
 * Fades the main camera's background towards a colour chosen by index. SetBackgroundColor checks
 * the index, parses the hex text and replaces any running fade, and Fade then moves each channel a
 * little per frame until the colour matches exactly.
 */
#include "src/games/wobbler/camera_background_changer.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/routine/wait.h"
#include "src/games/wobbler/color_tools.h"

namespace ZeltorKorvo::Wobbler {

namespace {

float Toward(float value, float target, float rate) {
    // Landing exactly on the target lets Fade's equality test end the loop: at a rate of 0.01,
    // 0.995 goes straight to 1.0 instead of overshooting.
    if (std::fabs(target - value) <= rate) return target;
    return value < target ? value + rate : value - rate;
}

}  // namespace

void CameraBackgroundChanger::Start() { SetBackgroundColor(0); }

void CameraBackgroundChanger::SetBackgroundColor(int colorIndex) {
    if (colorIndex >= static_cast<int>(backColor.size())) {
        engine::Log::Error("Background Boss Number too high!");
        return;
    }
    if (colorIndex < 0) {
        engine::Log::Error("Background Boss Number less than 0, get your cranium out of your posterior!");
        return;
    }
    const auto target = ColorTools::HexTocolor(backColor[static_cast<std::size_t>(colorIndex)]);
    if (!target) return;
    // Two fades running at once would pull the colour towards different targets.
    if (fading_) StopRoutine(fade_);
    fading_ = true;
    fade_ = StartRoutine(Fade(*target));
}

engine::Routine CameraBackgroundChanger::Fade(engine::Color target) {
    auto* camera = engine::Camera::main();
    if (camera == nullptr) {
        fading_ = false;
        co_return;
    }
    currentColor = camera->backgroundColor;
    while (!(currentColor == target)) {
        // Alpha jumps to its target at once; only red, green and blue are faded.
        currentColor.a = target.a;
        currentColor.r = Toward(currentColor.r, target.r, rateOfChange);
        currentColor.g = Toward(currentColor.g, target.g, rateOfChange);
        currentColor.b = Toward(currentColor.b, target.b, rateOfChange);
        if (auto* main = engine::Camera::main()) main->backgroundColor = currentColor;
        co_await engine::Wait::EndOfFrame();
    }
    fading_ = false;
}

}  // namespace ZeltorKorvo::Wobbler
