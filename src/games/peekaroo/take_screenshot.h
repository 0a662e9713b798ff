#pragma once

#include <string>

#include "engine/core/component.h"

namespace ZeltorKorvo::Peekaroo {

// A development aid of the desktop: every frame while V is held, saves the screen as
// "Screenshots/screenshot<N>.png" under the data folder, N counting up across runs (the
// preference "ScreenshotsCounter").
class TakeScreenshot : public engine::Component {
public:
    static constexpr const char* kCounterKey = "ScreenshotsCounter";

    void Update() override;

    // The file of the n-th screenshot, relative to the data folder.
    static std::string FileName(int n);
};

}  // namespace ZeltorKorvo::Peekaroo
