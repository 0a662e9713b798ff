#pragma once

// Tickrush's play field and set-up menus as a person sees them on the 960x540 landscape
// screen: the scene built as the app builds it, with the string table. The fixture of the
// tickrush screen tests.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/color32.h"
#include "tests/screens/screen_player.h"

namespace engine::ui {
class Text;
}

namespace tickrushscreen {

class TickrushScreen : public ::testing::Test {
protected:
    TickrushScreen() { screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub"); }
    ~TickrushScreen() override { engine::Time::SetTimeScale(1.0f); }

    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find("Canvas/Stage/" + path); }

    // Tickrush's canvas is drawn at 0.75 of its 1280x720 units on this screen, so the
    // text's layout (in canvas units) is scaled before it is set against the screen.
    void ExpectLegible(engine::ui::Text* text, float minPixels = 16.0f) const;

    void ExpectShown(engine::GameObject* object, float fill);

    zeltor_screens::ScreenPlayer screen;
    engine::Color32 backdrop;
};

}  // namespace tickrushscreen
