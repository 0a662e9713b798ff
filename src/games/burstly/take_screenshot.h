#pragma once

#include <string>

#include "engine/core/component.h"

namespace ZeltorKorvo::Burstly {

// A development aid: every frame while V is held, saves a numbered screenshot under the
// data folder ("Screenshots/screenshot<n>.png") and keeps the count in the preferences.
class TakeScreenshot : public engine::Component {
public:
    static constexpr const char* kCounterKey = "ScreenshotsCounter";
    static constexpr const char* kFolder = "Screenshots";

    void Update() override;
    // Saves the next numbered screenshot; returns its name under the data folder.
    std::string Capture();
};

}  // namespace ZeltorKorvo::Burstly
