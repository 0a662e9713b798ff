/*
 * Saves a screenshot on each frame V is down, numbering the files from a counter kept in the
 * preferences so that numbering carries on between runs.
 */
#include "src/games/burstly/take_screenshot.h"

#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/platform/screen_capture.h"
#include "engine/platform/services.h"
#include "engine/prefs/prefs.h"

namespace ZeltorKorvo::Burstly {

void TakeScreenshot::Update() {
    if (engine::input::Input::GetKey(engine::input::KeyCode::V)) Capture();
}

std::string TakeScreenshot::Capture() {
    auto& prefs = engine::Prefs::Current();
    // A missing counter reads as 0, so the first file is screenshot1.png.
    const int number = prefs.GetInt(kCounterKey, 0) + 1;
    // Under the data folder: the app writes nowhere else.
    const std::string name = std::string(kFolder) + "/screenshot" + std::to_string(number) + ".png";
    (void)engine::platform::Services::screenCapture().CaptureScreenshot(name);
    // The capture's result is ignored, so the number is used up either way.
    prefs.SetInt(kCounterKey, number);
    return name;
}

}  // namespace ZeltorKorvo::Burstly
