// The game picker as a signed-in student sees it on the 540x960 portrait screen, drawn
// offscreen by the SDL renderer, in each offered language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/games/shell/game_selection_window.h"
#include "tests/screens/menu_screen_support.h"

namespace {

using zeltor_screens::ScreenPlayer;
using ZeltorKorvo::UI::GameSelectionWindow;

class GameSelectionScreen : public zeltor_screens::MenuScreen, public ::testing::WithParamInterface<const char*> {
protected:
    void Open() {
        ASSERT_NO_FATAL_FAILURE(BootAndSignIn());
        ASSERT_NE(LocalizationManger::instance(), nullptr);
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        window = Db().GameSelectionWindow.Get();
        picker = window->GetComponent<GameSelectionWindow>();
        ASSERT_NE(picker, nullptr);
    }

    engine::GameObject* Child(const std::string& path) const { return Under(window, path); }

    static engine::GameObject* Under(engine::GameObject* parent, const std::string& path) {
        auto* t = parent->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    }

    // The window's backdrop in the left margin, where no control lies.
    engine::Color32 Backdrop(int y) const { return screen.At(6, y); }

    int DrawnOverBackdrop(const engine::Rect& r) const {
        return screen.Count(r, [this](int, int y, engine::Color32 p) { return ScreenPlayer::Distance(p, Backdrop(y)) > 48; });
    }

    engine::GameObject* window = nullptr;
    GameSelectionWindow* picker = nullptr;
};

TEST_P(GameSelectionScreen, ElevenGamesTheDescriptionCardAndTheLaunchButtonAreOnScreenAndLegible) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(picker->gameDataList.size(), 11u);
    // Choosing a game fills the description card.
    auto* quizmore = engine::GameObject::Find("Canvas/GameSelectionWindow/GameGrid/Quizmore");
    ASSERT_TRUE(screen.Click(quizmore));
    screen.StepFrames(3);
    ASSERT_EQ(picker->gameTitle->text(), "Quizmore");
    ASSERT_FALSE(picker->gameDescription->text().empty());
    ASSERT_TRUE(screen.Capture(std::string("game_selection_") + GetParam() + ".png"));
    {
        SCOPED_TRACE("contrast, reach and stray text");
        screen.ExpectTidy(window);
    }

    // The window's controls and every game's toggle: on screen, with a size, apart.
    // The close button shows only once a game other than Tickrush is stored.
    const bool closable = Active(Child("CloseButton"));
    std::vector<engine::GameObject*> controls;
    for (const char* name : {"Title", "CloseButton", "GameCard", "LaunchGameButton"}) {
        auto* control = Child(name);
        ASSERT_NE(control, nullptr) << name;
        if (Active(control)) controls.push_back(control);
    }
    std::vector<engine::GameObject*> toggles;
    for (const auto& game : picker->gameDataList) {
        ASSERT_TRUE(game.toggle);
        toggles.push_back(game.toggle->gameObject());
        controls.push_back(game.toggle->gameObject());
    }
    ASSERT_NO_FATAL_FAILURE(ExpectLaidOut(controls));

    // Faces of the toggles, the card and the buttons fill their rectangles.
    for (auto* face : {Child("CloseButton"), Child("GameCard"), Child("LaunchGameButton")}) {
        SCOPED_TRACE(face->name);
        if (!Active(face)) continue;
        const engine::Rect r = ScreenPlayer::ScreenRect(face);
        EXPECT_GT(DrawnOverBackdrop(r), 0.9f * r.width * r.height);
    }
    for (auto* toggle : toggles) {
        SCOPED_TRACE(toggle->name);
        const engine::Rect r = ScreenPlayer::ScreenRect(toggle);
        EXPECT_GT(DrawnOverBackdrop(r), 0.9f * r.width * r.height);
        // The name is the game's, whole, inside its toggle and clear of the badge.
        auto* name = Under(toggle, "Name");
        ASSERT_NE(name, nullptr);
        auto* label = name->GetComponent<engine::ui::Text>();
        EXPECT_EQ(label->text(), toggle->name);
        const engine::Rect n = ScreenPlayer::ScreenRect(name);
        EXPECT_TRUE(Within(n, r));
        ExpectLegible(label);
        for (const char* corner : {"AssignmentIndicator", "Spinner"}) {
            if (auto* badge = Under(toggle, corner)) {
                EXPECT_TRUE(Within(ScreenPlayer::ScreenRect(badge), r)) << corner;
                EXPECT_FALSE(Overlap(ScreenPlayer::ScreenRect(badge), n)) << corner;
            }
        }
    }
    // The highlighted toggle looks different from the others.
    const engine::Rect chosen = ScreenPlayer::ScreenRect(quizmore);
    const engine::Rect other = ScreenPlayer::ScreenRect(toggles[0] == quizmore ? toggles[1] : toggles[0]);
    EXPECT_GT(ScreenPlayer::Distance(screen.At(static_cast<int>(chosen.x + 4), static_cast<int>(chosen.y + 20)),
                                     screen.At(static_cast<int>(other.x + 4), static_cast<int>(other.y + 20))),
              48);

    // The description card: the picture, the title and the description, inside the card,
    // apart, the texts whole.
    const engine::Rect card = ScreenPlayer::ScreenRect(Child("GameCard"));
    std::vector<engine::GameObject*> parts = {Child("GameCard/GameTitle"), Child("GameCard/GameDescription")};
    parts.push_back(Active(Child("GameCard/FeatureGraphic")) ? Child("GameCard/FeatureGraphic") : Child("GameCard/GameLogo"));
    for (auto* part : parts) {
        ASSERT_NE(part, nullptr);
        SCOPED_TRACE(part->name);
        EXPECT_TRUE(Active(part));
        const engine::Rect r = ScreenPlayer::ScreenRect(part);
        EXPECT_TRUE(Within(r, card));
        for (auto* another : parts) {
            if (another != part) {
                EXPECT_FALSE(Overlap(r, ScreenPlayer::ScreenRect(another))) << another->name;
            }
        }
    }
    const engine::Rect picture = ScreenPlayer::ScreenRect(parts.back());
    const engine::Color32 cardColour = screen.At(static_cast<int>(card.x + 4), static_cast<int>(card.y + 4));
    EXPECT_GT(DrawnPixels(picture, cardColour), 0.9f * picture.width * picture.height);
    ExpectLegible(picker->gameTitle.Get());
    ExpectLegible(picker->gameDescription.Get());

    // The window's title and the buttons' labels.
    ExpectLegible(Child("Title")->GetComponent<engine::ui::Text>());
    if (closable) ExpectLegible(Child("CloseButton/Text")->GetComponent<engine::ui::Text>());
    auto* launchLabel = Child("LaunchGameButton")->GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(launchLabel, nullptr);
    ExpectLegible(launchLabel);
    EXPECT_TRUE(Within(ScreenPlayer::ScreenRect(launchLabel->gameObject()), ScreenPlayer::ScreenRect(Child("LaunchGameButton"))));
}

INSTANTIATE_TEST_SUITE_P(Languages, GameSelectionScreen, ::testing::Values("en", "es"));

}  // namespace
