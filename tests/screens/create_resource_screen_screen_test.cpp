// The screen UI's resource editor as a signed-in student sees it on the 540x960 portrait
// screen, drawn offscreen, in each offered language: the header, its grade list, and the
// cancel question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "tests/screens/create_resource_screen_support.h"

namespace createresourcescreen {
namespace {

using zeltor_screens::ScreenPlayer;
using ZeltorKorvoGames::UI::Screens::CreateResourceScreen;
using ZeltorKorvoGames::UI::Screens::GameID;

TEST_P(CreateResourceScreenShot, HeaderIsLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor(GameID::quizmore));
    ASSERT_TRUE(screen.Capture(std::string("create_resource_") + GetParam() + ".png"));
    // GetParam gives a const char*, so it is wrapped in a std::string to compare the letters
    // rather than two pointers.
    const bool spanish = std::string(GetParam()) == "es";
    // The language is named in the words of the interface, so English reads "Inglés" in Spanish,
    // while the game's name is the same in both languages.
    EXPECT_EQ(editor->languageDropdown->captionText->text(), spanish ? "Inglés" : "English");
    EXPECT_EQ(editor->gamesDropdown->captionText->text(), "quizmore");
    std::vector<engine::GameObject*> controls;
    for (const char* name : {"TopBar/BackButton", "ResourceTitle", "ResourceDescription", "GamesDropdown",
                             "LanguageDropdown", "GradeDropdown", "Picture", "ContinueButton"}) {
        controls.push_back(Find(std::string("CreateResource/") + name));
    }
    ScreenPlayer::ExpectLaidOut(controls);
    ExpectTouchable(controls);
    ExpectTextsLegible(editor->gameObject(), 8);
    SCOPED_TRACE("contrast, reach and stray text");
    screen.ExpectTidy(editor->gameObject());
}

TEST_P(CreateResourceScreenShot, TheGradeListOpensOnScreenAndEveryGradeCanBePicked) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor(GameID::quizmore));
    engine::ui::Dropdown* grades = editor->gradeDropdown.Get();
    ASSERT_NE(grades, nullptr);
    const int count = static_cast<int>(grades->options.size());
    // The later checks need a list longer than its view: at least five rows must show and fewer
    // than count, which a short list could not satisfy.
    ASSERT_GE(count, 10) << "the seeded grades and subjects";
    ASSERT_TRUE(screen.Click(grades->gameObject()));
    engine::GameObject* list = grades->list();
    ASSERT_NE(list, nullptr);
    // One frame passes between opening the list and reading its rectangle and rows.
    screen.StepFrame();
    ASSERT_TRUE(screen.Capture(std::string("create_resource_grades_") + GetParam() + ".png"));
    const engine::Rect shown = ScreenPlayer::ScreenRect(list);
    EXPECT_TRUE(ScreenPlayer::InsideScreen(shown)) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
    // The rows in view read well; the list shows whole rows only.
    engine::Transform* content = list->transform()->Find("Content");
    ASSERT_NE(content, nullptr);
    int inView = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::GameObject* item = content->GetChild(i)->gameObject();
        const engine::Rect r = ScreenPlayer::ScreenRect(item);
        // A row wholly outside the list is skipped, and one that overlaps it must lie fully
        // within. A row with half its height below the edge overlaps but is not within, so it
        // fails.
        if (!ScreenPlayer::Overlap(r, shown)) continue;
        EXPECT_TRUE(ScreenPlayer::Within(r, shown)) << item->name << " is cut by the list's edge";
        ++inView;
        screen.ExpectTidy(item);
    }
    EXPECT_GE(inView, 5);
    EXPECT_LT(inView, count) << "the list scrolls";
    // The arrows walk the whole list; the last grade comes into view and Return picks it.
    for (int i = 0; i < count; ++i) {
        screen.input().KeyDown(engine::input::KeyCode::DownArrow);
        screen.StepFrame();
        screen.input().KeyUp(engine::input::KeyCode::DownArrow);
        screen.StepFrame();
    }
    // The row is measured after the scrolling, while the list's own rectangle is the one taken
    // before it, so the list must stay put and only its content move.
    engine::Transform* last = list->transform()->Find("Content")->GetChild(count - 1);
    const engine::Rect row = ScreenPlayer::ScreenRect(last->gameObject());
    EXPECT_TRUE(ScreenPlayer::Within(row, shown)) << "the last grade is in view";
    screen.input().KeyDown(engine::input::KeyCode::Return);
    screen.StepFrame();
    screen.input().KeyUp(engine::input::KeyCode::Return);
    screen.StepFrame();
    EXPECT_EQ(grades->value(), count - 1);
    EXPECT_FALSE(grades->IsExpanded());
    // Return and the arrows must be used up by the open list; if they also reached the editor, it
    // could act on them and close.
    EXPECT_TRUE(editor->gameObject()->activeInHierarchy()) << "the keys stayed with the list";
}

// Cancel is called directly and only has to bring up the question. Neither answer is pressed, so
// the test ends with the question still open.
TEST_P(CreateResourceScreenShot, CancelQuestionIsLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor(GameID::quizmore));
    editor->Cancel();
    screen.StepSeconds(0.3f);
    ASSERT_TRUE(screen.Capture(std::string("create_resource_cancel_") + GetParam() + ".png"));
    std::vector<engine::GameObject*> controls;
    for (const char* name : {"Title", "Body", "YesButton", "NoButton"}) {
        controls.push_back(Find(std::string("CreateResourceConfirmation/Panel/Card/") + name));
    }
    ScreenPlayer::ExpectLaidOut(controls);
    ExpectTextsLegible(Find("CreateResourceConfirmation"), 4);
}

// The parameter also ends each screenshot's name, so the two runs write separate files, such as
// create_resource_en.png and create_resource_es.png.
INSTANTIATE_TEST_SUITE_P(Languages, CreateResourceScreenShot, ::testing::Values("en", "es"));

}  // namespace
}  // namespace createresourcescreen
