// The start window as a person sees it on the 540x960 portrait screen, drawn offscreen by
// the SDL renderer, in each offered language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/testing/fake_platform.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "src/app/boot_scene.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/core/ui_database.h"
#include "tests/screens/screen_player.h"
#include "tests/screens/start_scene_support.h"

namespace {

using zeltor_screens::ScreenPlayer;

class StartWindowScreen : public ::testing::TestWithParam<const char*> {
protected:
    void Boot() {
        ASSERT_NO_FATAL_FAILURE(zeltor_screens::BootToStartWindow(screen));
        window = ZeltorKorvo::ZeltorLib::UIDatabase()->Start.Get();
    }

    // The window's controls: every active child but its full-screen background.
    std::vector<engine::GameObject*> Controls() const {
        std::vector<engine::GameObject*> out;
        for (auto* child : window->transform()->children()) {
            if (child->gameObject()->activeInHierarchy() && child->gameObject()->name != "Background") {
                out.push_back(child->gameObject());
            }
        }
        return out;
    }

    // Pixels of `r` that differ from the backdrop of their own row (the window's gradient,
    // read in the left margin, where no control lies).
    int DrawnPixels(const engine::Rect& r) const {
        return screen.Count(r, [this](int, int y, engine::Color32 p) {
            return ScreenPlayer::Distance(p, screen.At(8, y)) > 48;
        });
    }

    ScreenPlayer screen;
    engine::testing::FakePlatform platform;
    engine::GameObject* window = nullptr;
};

TEST_P(StartWindowScreen, EveryControlIsOnScreenDrawnAndLegible) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NE(LocalizationManger::instance(), nullptr);
    LocalizationManger::instance()->ChangeLanguage(GetParam());
    screen.StepFrames(2);
    ASSERT_EQ(engine::Screen::width(), 540);
    ASSERT_EQ(engine::Screen::height(), 960);
    ASSERT_TRUE(screen.Capture(std::string("start_window_") + GetParam() + ".png"));

    const auto controls = Controls();
    ASSERT_GE(controls.size(), 7u) << "logo, welcome, three buttons, language label and dropdown";
    for (auto* control : controls) {
        SCOPED_TRACE(control->name);
        const engine::Rect r = ScreenPlayer::ScreenRect(control);
        EXPECT_GT(r.width, 0.0f);
        EXPECT_GT(r.height, 0.0f);
        EXPECT_TRUE(ScreenPlayer::InsideScreen(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
        // Faces of buttons and the dropdown fill their rectangle; labels show their letters.
        const bool face = control->GetComponent<engine::ui::Button>() != nullptr ||
                          control->GetComponent<engine::ui::Dropdown>() != nullptr;
        if (face) {
            EXPECT_GT(DrawnPixels(r), 0.9f * r.width * r.height);
        } else {
            EXPECT_GT(DrawnPixels(r), 150);
        }
    }
    ScreenPlayer::ExpectLaidOut(controls);

    // Every text is laid out whole inside its rectangle at a readable size; its letters
    // are drawn inside the rectangle and nowhere in a band around it.
    ScreenPlayer::Legibility rules;
    rules.minInk = 40;
    rules.band = 24.0f;
    rules.minPixels = 18.0f;
    // Labels sit on the gradient, so what lies behind them varies along the text.
    rules.checkBehind = false;
    int texts = 0;
    for (auto* text : window->GetComponentsInChildren<engine::ui::Text>()) {
        if (text->text().empty()) continue;
        ++texts;
        screen.ExpectLegible(text, rules);
    }
    EXPECT_GE(texts, 6);
}

INSTANTIATE_TEST_SUITE_P(Languages, StartWindowScreen, ::testing::Values("en", "es"));

}  // namespace
