/*
 * Saves numbered screenshots while a key is held, keeping the last number in the preferences.
 */
#include "src/games/peekaroo/take_screenshot.h"

#include "engine/input/input.h"
#include "engine/platform/screen_capture.h"
#include "engine/platform/services.h"
#include "engine/prefs/prefs.h"

namespace ZeltorKorvo::Peekaroo {

std::string TakeScreenshot::FileName(int n) { return "Screenshots/screenshot" + std::to_string(n) + ".png"; }

void TakeScreenshot::Update() {
    if (!engine::input::Input::GetKey(engine::input::KeyCode::V) || !engine::Prefs::HasCurrent()) return;
    auto& prefs = engine::Prefs::Current();
    const int count = prefs.GetInt(kCounterKey, 0) + 1;
    // The number is stored before the capture and its result is ignored, so a failed capture still
    // uses up its number. The first file is number 1.
    prefs.SetInt(kCounterKey, count);
    (void)engine::platform::Services::screenCapture().CaptureScreenshot(FileName(count));
}

}  // namespace ZeltorKorvo::Peekaroo
