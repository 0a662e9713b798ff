#pragma once

// Checks shared by the screenshot tests of the games: keys pressed as a person presses them,
// and the panels a game lays over its play.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "engine/ui/image.h"
#include "tests/screens/screen_player.h"

namespace zeltor_screens {

// Down for one frame, up for the next.
inline void PressKey(ScreenPlayer& screen, engine::input::KeyCode key) {
    screen.input().KeyDown(key);
    screen.StepFrame();
    screen.input().KeyUp(key);
    screen.StepFrame();
}

// The panel at `path` is shown, drawn opaque, and its texts and controls are tidy (contrast,
// reach, no text over text). Needs a capture of the current frame.
inline void ExpectOpaqueTidyPanel(ScreenPlayer& screen, const std::string& path) {
    SCOPED_TRACE(path);
    auto* panel = engine::GameObject::Find(path);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    auto* image = panel->GetComponent<engine::ui::Image>();
    ASSERT_NE(image, nullptr) << "a panel is drawn";
    EXPECT_GE(image->color().a, 0.99f) << "nothing of the play shows through the panel";
    screen.ExpectTidy(panel);
}

}  // namespace zeltor_screens
