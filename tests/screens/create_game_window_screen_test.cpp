// The create game window as a signed-in user opens it from the game list, on the 540x960
// portrait screen, drawn offscreen, in each offered language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "src/authoring/create_game_window.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "tests/screens/menu_screen_support.h"

namespace {

using zeltor_screens::ScreenPlayer;
using ZeltorKorvo::Panels::CreateGameWindow;

// WithParamInterface adds only the parameter; the GoogleTest base has to come from MenuScreen.
// Using TestWithParam instead would bring in a second one.
class CreateGameWindowScreen : public zeltor_screens::MenuScreen, public ::testing::WithParamInterface<const char*> {
protected:
    static engine::GameObject* At(const std::string& path) { return engine::GameObject::Find(path); }
};

TEST_P(CreateGameWindowScreen, TheFormIsLaidOutFilledAndLegible) {
    // A fatal failure inside a helper only returns from that helper; this wrapper also ends the
    // test, so no click follows a failed sign-in.
    ASSERT_NO_FATAL_FAILURE(BootAndSignIn());
    LocalizationManger::instance()->ChangeLanguage(GetParam());
    ZeltorKorvo::ZeltorLib::Store().SaveLanguage(GetParam());
    ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/GameGrid/Quizmore")));
    ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/LaunchGameButton")));
    // The list can be active while the loading widget still is, so both are awaited before the
    // next click.
    ASSERT_TRUE(WaitFor([] { return Active(Db().GameListWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
    ASSERT_TRUE(screen.Click(At("Canvas/GameListWindow/TopBar/CreateGameButton")));
    auto* window = Db().CreateGameWindow->GetComponent<CreateGameWindow>();
    // The window being active does not mean that its grades are there; the subject options checked
    // below are read only after this wait.
    ASSERT_TRUE(WaitFor([window] { return Active(window->gameObject()) && !window->gradeIDs.empty(); }));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("create_game_") + GetParam() + ".png"));
    {
        SCOPED_TRACE("contrast, reach and stray text");
        screen.ExpectTidy(window->gameObject());
    }
    std::vector<engine::GameObject*> controls;
    for (const char* name : {"TopBar", "GameTitle", "Description", "LanguageDropdown", "SubjectDropdown", "PicturePanel",
                             "AddQuestionsButton"}) {
        auto* control = At(std::string("Canvas/CreateGameWindow/") + name);
        // Fatal, because the rectangle is taken from this pointer on the next line.
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(control))) << name;
        controls.push_back(control);
    }
    ExpectLaidOut(controls);
    // The language options and a grade-and-subject pair read in the language shown.
    const bool es = std::string(GetParam()) == "es";
    EXPECT_EQ(window->languageDropdown->options[0]->text, es ? "Inglés" : "English");
    // The window must preselect the language stored above: option 0 is English, named "Inglés" in
    // Spanish, and option 1 is selected for "es".
    EXPECT_EQ(window->languageDropdown->value(), es ? 1 : 0);
    EXPECT_EQ(window->addQuestionsButton->gameObject()->GetComponentInChildren<engine::ui::Text>()->text(),
              es ? "Añadir preguntas" : "Add questions");
    ASSERT_FALSE(window->subjectDropdown->options.empty());
    EXPECT_EQ(window->subjectDropdown->captionText->text(), window->subjectDropdown->options[0]->text);
    for (auto* text : window->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
        if (!text->text().empty() && text->enabled()) ExpectLegible(text);
    }
}

// Runs the test once for each value. The value is also part of the picture's name, so the runs do
// not overwrite each other's capture.
INSTANTIATE_TEST_SUITE_P(Languages, CreateGameWindowScreen, ::testing::Values("en", "es"));

}  // namespace
