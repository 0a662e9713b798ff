// The side menu over the game list, and the settings window, as a signed-in student sees
// them on the 540x960 portrait screen, drawn offscreen by the SDL renderer, in each offered
// language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/ui/drawer.h"
#include "src/ui/settings_window.h"
#include "tests/screens/menu_screen_support.h"

namespace {

using zeltor_screens::ScreenPlayer;

class SettingsDrawerScreen : public zeltor_screens::MenuScreen, public ::testing::WithParamInterface<const char*> {
protected:
    static engine::GameObject* At(const std::string& path) { return engine::GameObject::Find(path); }

    // To the game list of Quizmore in the language under test, with its side menu open.
    void OpenMenu(const std::string& role = "student") {
        ASSERT_NO_FATAL_FAILURE(BootAndSignIn({}, role));
        ASSERT_NE(LocalizationManger::instance(), nullptr);
        // As the settings window chooses a language: the texts and the stored choice.
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        ZeltorKorvo::ZeltorLib::Store().SaveLanguage(GetParam());
        ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/GameGrid/Quizmore")));
        ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/LaunchGameButton")));
        ASSERT_TRUE(WaitFor([] { return Active(Db().GameListWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
        screen.StepFrames(2);
        ASSERT_TRUE(screen.Capture(std::string("game_list_") + GetParam() + ".png"));
        undimmed = screen.At(kBesideX, kBesideY);
        ASSERT_TRUE(screen.Click(At("Canvas/GameListWindow/TopBar/MenuButton")));
        screen.StepSeconds(0.4f);
    }

    // A point of the game list right of the menu's panel, read before the menu opens.
    static constexpr int kBesideX = 470;
    static constexpr int kBesideY = 400;
    engine::Color32 undimmed;

    // Every control a finger must hit is at least 44 px on its short side.
    static void ExpectReachable(engine::GameObject* root) {
        for (auto* control : root->GetComponentsInChildren<engine::ui::Selectable>()) {
            SCOPED_TRACE(control->gameObject()->name);
            const engine::Rect r = ScreenPlayer::ScreenRect(control->gameObject());
            EXPECT_GE(std::min(r.width, r.height), 44.0f);
        }
    }

    // Each text is legible and stands out from what is drawn right behind it (read at its
    // rectangle's corner, where no letter lies): 4.5:1, or 3:1 from 24 px on.
    void ExpectReadable(engine::GameObject* root, int atLeast) const {
        ScreenPlayer::Legibility rules;
        rules.minInk = 20;
        rules.checkBehind = false;
        int texts = 0;
        for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) {
            // An empty text, or a field's hint while the field holds a value, is not drawn.
            if (text->text().empty() || !text->enabled()) continue;
            ++texts;
            screen.ExpectLegible(text, rules);
            const engine::Rect r = ScreenPlayer::ScreenRect(text->gameObject());
            const engine::Color32 behind = screen.At(static_cast<int>(r.x + 1), static_cast<int>(r.y + 1));
            const double needed = text->fontSize() >= 24 ? 3.0 : 4.5;
            EXPECT_GE(ScreenPlayer::Contrast(engine::Color32(text->color()), behind), needed)
                << text->gameObject()->name << " \"" << text->text() << "\" on " << behind;
        }
        EXPECT_GE(texts, atLeast);
    }
};

TEST_P(SettingsDrawerScreen, MenuOverTheGameListIsLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    auto* drawerObject = At("Canvas/GameListWindow/Drawer");
    ASSERT_TRUE(Active(drawerObject));
    ASSERT_TRUE(screen.Capture(std::string("drawer_") + GetParam() + ".png"));

    auto* panel = At("Canvas/GameListWindow/Drawer/Panel");
    const engine::Rect panelRect = ScreenPlayer::ScreenRect(panel);
    EXPECT_TRUE(ScreenPlayer::InsideScreen(panelRect));
    EXPECT_NEAR(panelRect.x, 0.0f, 1.0f) << "the panel has slid fully in";
    // The panel is opaque: white all over where no entry or text lies (its lower part).
    const engine::Rect lower(panelRect.x + 10, panelRect.y + 10, panelRect.width - 20, 200);
    EXPECT_GT(screen.CountNear(lower, engine::Color32(255, 255, 255, 255), 4), 0.95f * lower.width * lower.height);
    // The screen beside the panel is dimmed.
    EXPECT_LT(ScreenPlayer::Luminance(screen.At(kBesideX, kBesideY)), 0.5 * ScreenPlayer::Luminance(undimmed) + 0.01);

    std::vector<engine::GameObject*> entries;
    for (auto* child : At("Canvas/GameListWindow/Drawer/Panel/Entries")->transform()->children()) {
        if (child->gameObject()->activeInHierarchy()) entries.push_back(child->gameObject());
    }
    // A student: the profile, adding a game, settings and the game picker (no home).
    ASSERT_EQ(entries.size(), 4u);
    entries.push_back(At("Canvas/GameListWindow/Drawer/Panel/CloseButton"));
    entries.push_back(At("Canvas/GameListWindow/Drawer/Panel/Title"));
    ScreenPlayer::ExpectLaidOut(entries);
    for (auto* entry : entries) EXPECT_TRUE(ScreenPlayer::Within(ScreenPlayer::ScreenRect(entry), panelRect));
    ExpectReachable(panel);
    ExpectReadable(panel, 6);
}

// A teacher's menu holds every entry, and each entry's icon is drawn in its blue square.
TEST_P(SettingsDrawerScreen, EveryEntryOfATeachersMenuShowsItsIcon) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu("teacher"));
    ASSERT_TRUE(Active(At("Canvas/GameListWindow/Drawer")));
    ASSERT_TRUE(screen.Capture(std::string("drawer_teacher_") + GetParam() + ".png"));
    int shown = 0;
    for (auto* child : At("Canvas/GameListWindow/Drawer/Panel/Entries")->transform()->children()) {
        if (!child->gameObject()->activeInHierarchy()) continue;
        ++shown;
        SCOPED_TRACE(child->gameObject()->name);
        engine::GameObject* icon = nullptr;
        for (auto* part : child->children()) {
            if (part->gameObject()->name == "Icon") icon = part->gameObject();
        }
        ASSERT_NE(icon, nullptr);
        const engine::Rect r = ScreenPlayer::ScreenRect(icon);
        EXPECT_GT(screen.CountNear(r, engine::Color32(engine::Color(0.16f, 0.4f, 0.85f, 1.0f)), 12),
                  0.5f * r.width * r.height);
    }
    // Home, the profile, adding a game, settings, the game picker and assigning a spark.
    EXPECT_EQ(shown, 6);
}

TEST_P(SettingsDrawerScreen, SettingsWindowIsLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    ASSERT_TRUE(screen.Click(At("Canvas/GameListWindow/Drawer/Panel/Entries/SettingsToggle")));
    auto* window = Db().SettingsWindow.Get();
    ASSERT_TRUE(Active(window));
    // One switch off, so that both looks are drawn.
    ASSERT_TRUE(screen.Click(At("Canvas/SettingsWindow/MusicToggle")));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("settings_window_") + GetParam() + ".png"));

    std::vector<engine::GameObject*> controls;
    for (auto* child : window->transform()->children()) {
        if (child->gameObject()->activeInHierarchy()) controls.push_back(child->gameObject());
    }
    // Top bar, two labels and the language row, four switches, the colour label and row,
    // save and logout.
    EXPECT_EQ(controls.size(), 12u);
    ScreenPlayer::ExpectLaidOut(controls);
    for (auto* name : {"Languages/EnglishToggle", "Languages/SpanishToggle", "MusicToggle", "SfxToggle",
                       "InstructionToggle", "VibrationToggle"}) {
        auto* toggle = At(std::string("Canvas/SettingsWindow/") + name);
        ASSERT_NE(toggle, nullptr) << name;
        // The face fills its rectangle in the colour of its state.
        const engine::Rect r = ScreenPlayer::ScreenRect(toggle);
        const bool on = toggle->GetComponent<engine::ui::Toggle>()->isOn();
        const engine::Color32 face = on ? engine::Color32(engine::Color(0.16f, 0.4f, 0.85f, 1.0f))
                                        : engine::Color32(engine::Color(0.93f, 0.94f, 0.96f, 1.0f));
        EXPECT_GT(screen.CountNear(r, face, 12), 0.6f * r.width * r.height) << name;
    }
    // The language shown is the one chosen.
    auto* settings = window->GetComponent<ZeltorKorvo::UI::SettingsWindow>();
    EXPECT_EQ(settings->spanishToggle->isOn(), std::string(GetParam()) == "es");
    EXPECT_EQ(settings->englishToggle->isOn(), std::string(GetParam()) == "en");
    ExpectReachable(window);
    ExpectReadable(window, 14);
}

TEST_P(SettingsDrawerScreen, ProfileWindowIsLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    ASSERT_TRUE(screen.Click(At("Canvas/GameListWindow/Drawer/Panel/Entries/MyProfileToggle")));
    auto* window = Db().UserProfileWindow.Get();
    ASSERT_TRUE(Active(window));
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget.Get()); }));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("profile_window_") + GetParam() + ".png"));

    std::vector<engine::GameObject*> controls;
    for (auto* child : window->transform()->children()) {
        if (child->gameObject()->activeInHierarchy()) controls.push_back(child->gameObject());
    }
    // Top bar, picture, four labels with their fields, and save.
    EXPECT_EQ(controls.size(), 11u);
    ScreenPlayer::ExpectLaidOut(controls);
    for (auto* control : controls) EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(control)));
    // The signed-in student's own names fill the fields.
    auto* first = At("Canvas/UserProfileWindow/FirstName")->GetComponent<engine::ui::InputField>();
    EXPECT_EQ(first->text(), ZeltorKorvo::ZeltorLib::User().FirstName());
    EXPECT_FALSE(first->text().empty());
    auto* username = At("Canvas/UserProfileWindow/Username")->GetComponent<engine::ui::InputField>();
    EXPECT_EQ(username->text(), ZeltorKorvo::ZeltorLib::User().Username());
    EXPECT_FALSE(username->text().empty());
    ExpectReachable(window);
    // The title, four labels, four values and the save button's text.
    ExpectReadable(window, 10);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsDrawerScreen, ::testing::Values("en", "es"));

}  // namespace
