// The screen UI's search bar: showing a query moves the dropdowns without a search, and
// each control edits the query it hands on.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/resources/screens/resource_screen_services.h"
#include "src/resources/screens/search_widget.h"
#include "tests/src/fake_persistance.h"

namespace {

using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::SearchFilter;
using ZeltorKorvoGames::UI::Screens::SearchFilterBy;
using ZeltorKorvoGames::UI::Screens::SearchWidget;

// Builds the bar by hand in an empty scene and keeps every query it hands on in searches, so "no
// search happened" is simply an empty vector. UpdateFilter shows a query from outside, while
// SetValue on a dropdown acts as the user's pick and reaches the bar through the listeners wired
// in SetUp.
class SearchWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bar reads the saved game through the persistance it is made with.
        persistance = std::make_shared<FakePersistance>("student");
        // The services are copied into the scene builder, but the persistance in them is a shared
        // pointer: the test and the bar hold the same object, so a game saved later by a test is
        // the one the bar reads.
        ZeltorKorvoGames::UI::Screens::ResourceScreenServices services;
        services.persistance = persistance;
        h.LoadScene("Search", [this, services](engine::Scene&) {
            auto* root = engine::GameObject::Create<engine::ui::RectTransform>("SearchWidget");
            widget = root->AddComponent<SearchWidget>(services);
            engine::Ref<SearchWidget> self(widget);
            widget->categoryDropdown = MakeDropdown(root, "Category");
            widget->gradesDropdown = MakeDropdown(root, "Grade");
            widget->gamesDropdown = MakeDropdown(root, "Game");
            // Without these listeners SetValue would move a dropdown and the bar would never hear
            // of it. They are wired by hand because the scene is made in code.
            widget->categoryDropdown->onValueChanged.AddPersistentListener(self, &SearchWidget::OnCategoryChange);
            widget->gradesDropdown->onValueChanged.AddPersistentListener(self, &SearchWidget::OnGradeChange);
            widget->gamesDropdown->onValueChanged.AddPersistentListener(self, &SearchWidget::OnGameChangeDropdown);
            auto* box = engine::GameObject::Create<engine::ui::RectTransform>("Box", root->transform());
            box->AddComponent<engine::ui::Image>();
            widget->searchBox = box->AddComponent<engine::ui::InputField>();
            widget->currentSearchText =
                engine::GameObject::Create<engine::ui::RectTransform>("Current", root->transform())
                    ->AddComponent<engine::ui::Text>();
        });
        // Initialize comes after the controls are assigned, and the recorder is attached after
        // Initialize, so searches starts empty whatever Initialize does to the dropdowns.
        widget->Initialize();
        widget->onSearchFilter = [this](const SearchFilter& f) { searches.push_back(f); };
    }
    static engine::ui::Dropdown* MakeDropdown(engine::GameObject* root, const char* name) {
        auto* go = engine::GameObject::Create<engine::ui::RectTransform>(name, root->transform());
        go->AddComponent<engine::ui::Image>();
        return go->AddComponent<engine::ui::Dropdown>();
    }
    // Turns a grade's old_id into its dropdown row, which is its index in gradesList. The two
    // numbers differ in kind: grade 9 is not expected on row 9. Gives -1 when no grade has that
    // id.
    int GradeRow(int serverId) const {
        for (std::size_t i = 0; i < widget->gradesList.size(); ++i) {
            if (widget->gradesList[i].old_id == serverId) return static_cast<int>(i);
        }
        return -1;
    }

    engine::testing::Harness h;
    std::shared_ptr<FakePersistance> persistance;
    SearchWidget* widget = nullptr;
    std::vector<SearchFilter> searches;
};

TEST_F(SearchWidgetTest, ShowingAQueryMovesTheControlsWithoutASearch) {
    struct Case {
        SearchFilterBy by;
        GameID game;
        int grade;
        int categoryRow;
        bool keywords;
    };
    using S = SearchFilterBy;
    // Reviews and spark have no category row of their own and fall back to row 0, like all
    // resources. The keyword box is locked for assignments and offline resources and open for the
    // rest. One widget goes through the cases in turn, so a control that keeps the previous case's
    // state is caught: reviews must bring the category back from row 4 to 0 and unlock the box.
    for (const Case& c : {Case{S::searchAllResources, GameID::quizmore, 9, 0, true},
                          Case{S::searchMyResources, GameID::noosle, -1, 1, true},
                          Case{S::searchMyAssignments, GameID::Kartlane, 13, 2, false},
                          Case{S::searchMyFavorites, GameID::burstly, 5, 3, true},
                          Case{S::searchOfflineResources, GameID::wobbler, 19, 4, false},
                          Case{S::searchMyReviews, GameID::quizmore, 9, 0, true},
                          Case{S::searchMySpark, GameID::quizmore, 9, 0, true}}) {
        SCOPED_TRACE(static_cast<int>(c.by));
        SearchFilter f = SearchFilter::DefaultFilter();
        f.setSearchBy(c.by);
        f.gameID = c.game;
        f.gradeId = c.grade;
        widget->UpdateFilter(f);
        // The vector is not emptied between cases, so one unwanted search also fails the cases
        // after it; the first trace that fails names the culprit.
        EXPECT_TRUE(searches.empty());
        EXPECT_EQ(widget->categoryDropdown->value(), c.categoryRow);
        EXPECT_EQ(widget->gradesDropdown->value(), GradeRow(c.grade));
        // The dropdown's value is an index into gameList, so the game's id is compared and the
        // test does not depend on the order of the games.
        EXPECT_EQ(widget->gameList[static_cast<std::size_t>(widget->gamesDropdown->value())].id, c.game);
        EXPECT_EQ(widget->searchBox->interactable(), c.keywords);
    }
    // A game outside the table and a grade never chosen fall on the first rows.
    SearchFilter odd = SearchFilter::DefaultFilter();
    odd.gameID = GameID::noGame;
    odd.gradeId = -10;
    widget->UpdateFilter(odd);
    EXPECT_EQ(widget->gamesDropdown->value(), 0);
    EXPECT_EQ(widget->gradesDropdown->value(), 0);
    EXPECT_TRUE(searches.empty());
}

// The steps build on one another: the bar keeps one filter, and a control changes its own part of
// it before handing it on. That is why the keyword typed in the middle turns up in the search made
// by the game dropdown.
TEST_F(SearchWidgetTest, EachControlSearchesWithItsChange) {
    SearchFilter f = SearchFilter::DefaultFilter();
    f.gameID = GameID::quizmore;
    f.gradeId = 9;
    // A page other than 1, so that the reset by the category change can be seen.
    f.page = 3;
    widget->UpdateFilter(f);
    widget->categoryDropdown->SetValue(1);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches.back().searchBy(), SearchFilterBy::searchMyResources);
    EXPECT_EQ(searches.back().page, 1) << "another category starts on page 1";
    EXPECT_EQ(widget->currentSearchText->text(), "My Games");
    // The category change has already put the page back to 1. Without a new value here the grade
    // check below would pass even if the grade dropdown left the page alone.
    widget->filter.page = 4;
    widget->gradesDropdown->SetValue(GradeRow(13));
    ASSERT_EQ(searches.size(), 2u);
    EXPECT_EQ(searches.back().gradeId, 13);
    EXPECT_EQ(searches.back().page, 1) << "another grade starts on page 1";
    // The handler is called directly. It stores the keyword in the filter, and "cat" travels with
    // the next search, started here by the game dropdown.
    widget->OnKeywordChange("cat");
    EXPECT_EQ(searches.size(), 2u) << "typing alone does not search";
    int noosle = 0;
    for (std::size_t i = 0; i < widget->gameList.size(); ++i) {
        if (widget->gameList[i].id == GameID::noosle) noosle = static_cast<int>(i);
    }
    widget->gamesDropdown->SetValue(noosle);
    ASSERT_EQ(searches.size(), 3u);
    EXPECT_EQ(searches.back().gameID, GameID::noosle);
    EXPECT_EQ(searches.back().keyword, "cat");
    // The expected game is quizmore, given by UpdateFilter, although noosle was picked in the
    // dropdown just before: a pick there does not change the game that the shortcuts use.
    widget->OnOffline();
    EXPECT_EQ(searches.back().searchBy(), SearchFilterBy::searchOfflineResources);
    EXPECT_EQ(searches.back().gameID, GameID::quizmore) << "the shortcut keeps the game shown last";
}

// The check control steps to the next game and grade 7th and shows them without a search.
TEST_F(SearchWidgetTest, TheCheckControlShowsTheNextGameAndTheSeventhGrade) {
    SearchFilter f = SearchFilter::DefaultFilter();
    f.gameID = GameID::noosle;
    f.gradeId = 9;
    widget->UpdateFilter(f);
    // TestFilters steps on from the game now shown, so UpdateFilter has to come first: noosle
    // leads to burstly. The grade goes from 9 to 14, the old_id of the 7th grade and not its row.
    // Filter and dropdowns are checked apart, since either could change without the other.
    widget->TestFilters();
    EXPECT_EQ(widget->filter.gameID, GameID::burstly);
    EXPECT_EQ(widget->filter.gradeId, 14);
    EXPECT_EQ(widget->gradesDropdown->value(), GradeRow(14));
    EXPECT_EQ(widget->gameList[static_cast<std::size_t>(widget->gamesDropdown->value())].id, GameID::burstly);
    EXPECT_TRUE(searches.empty());
}

// OnSearch makes the saved game the one the shortcuts search, and searches nothing.
TEST_F(SearchWidgetTest, OnSearchTakesTheSavedGameForTheShortcuts) {
    // The saved game differs from the quizmore shown below, so the checks can tell which of the
    // two the shortcut took.
    persistance->SaveGame(GameID::letterhive);
    SearchFilter f = SearchFilter::DefaultFilter();
    f.gameID = GameID::quizmore;
    widget->UpdateFilter(f);
    widget->OnSearch();
    EXPECT_EQ(widget->selectedGameID, GameID::letterhive);
    EXPECT_TRUE(searches.empty());
    // OnAssign searches with selectedGameID, which OnSearch has just filled. Without the OnSearch
    // call this would not show that the saved game is used.
    widget->OnAssign();
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches.back().gameID, GameID::letterhive);
    EXPECT_EQ(searches.back().searchBy(), SearchFilterBy::searchMyAssignments);
}

// SetUp gives the bar no confirmation to ask with, so picking tickrush has to be undone as if it
// had been declined.
TEST_F(SearchWidgetTest, TheTimedGameWithoutAConfirmationIsTakenBack) {
    SearchFilter f = SearchFilter::DefaultFilter();
    f.gameID = GameID::quizmore;
    widget->UpdateFilter(f);
    const int before = widget->gamesDropdown->value();
    int tickrush = 0;
    for (std::size_t i = 0; i < widget->gameList.size(); ++i) {
        if (widget->gameList[i].id == GameID::tickrush) tickrush = static_cast<int>(i);
    }
    widget->gamesDropdown->SetValue(tickrush);
    // The dropdown, the recorded searches and the filter are checked separately: putting the old
    // row back must neither start a search of its own nor leave tickrush in the filter.
    EXPECT_EQ(widget->gamesDropdown->value(), before);
    EXPECT_TRUE(searches.empty());
    EXPECT_EQ(widget->filter.gameID, GameID::quizmore);
}

}  // namespace
