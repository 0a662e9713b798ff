#include "src/resources/search_controller.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/rect_transform.h"
#include "service/database.h"
#include "src/core/assignment_request_manager.h"
#include "service/test_server.h"
#include "src/app/boot_scene.h"
#include "src/core/event_manager.h"
#include "src/core/zeltor_lib.h"
#include "src/data/api_game_ids.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/resources/resource_window_services.h"
#include "src/resources/search_bar_builder.h"
#include "src/storage/local_storage.h"
#include "src/ui/loading_widget.h"
#include "src/ui/notification_popup.h"
#include "src/core/ui_database.h"
#include "src/ui/ui_layout.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"
#include "src/resources/resource_list_panel.h"
#include "tests/src/core/served_app_support.h"

namespace {

using engine::render::FontStyle;
using engine::net::Reachability;
using engine::net::ReachabilityMode;
using ZeltorKorvo::SearchBarBuilder;
using ZeltorKorvo::SearchController;
using ZeltorKorvo::SearchFilter;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;

constexpr int kQuizmore = 3;
constexpr int kNoosle = 2;
const std::string kBar = "Canvas/TestWindow/SearchBar/";

// The app booted on the stand-in service, with the search bar built on a window of the
// "Start" scene. Searches are recorded instead of listed; each one hides the loading
// overlay as the list panel does when its page arrives.
class SearchControllerTest : public ::testing::Test {
protected:
    // Declared first so that it stops last, after the player has closed its connections.
    zeltor::service::TestServer server;
    // Made on first use; it must outlive the player, whose shutdown resets it.
    std::unique_ptr<engine::testing::UiDriver> ui_;
    engine::testing::Harness h;
    engine::testing::FakePlatform platform;
    SearchController* c = nullptr;
    std::vector<SearchFilter> searches;
    // The record each search was raised with.
    SearchFilter* raised = nullptr;

    void SetUp() override {
        ASSERT_TRUE(zeltor_test::BootServed(h, server));
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && ZeltorLib::UIDatabase()->Start->activeSelf(); }));
    }

    void TearDown() override { Reachability::SetMode(ReachabilityMode::Reachable); }

    // Steps frames until pred holds, giving the loopback service a moment between frames.
    bool WaitFor(const std::function<bool()>& pred) {
        return zeltor_test::WaitForServed(h, pred, 600);
    }

    // "student", "teacher", "parent" (seeded accounts) or "guest".
    void SignIn(const std::string& role) {
        bool done = false;
        bool failed = false;
        auto ok = [&done] { done = true; };
        auto fail = [&failed](engine::net::WebRequest&) { failed = true; };
        if (role == "guest") {
            ZeltorLib::Service().GuestLogin(ok, fail);
        } else {
            const auto& account = server.config().seedAccounts.at(role);
            ZeltorLib::Service().Login(account.username, account.password, ok, fail);
        }
        ASSERT_TRUE(WaitFor([&] { return done || failed; }));
        ASSERT_TRUE(done) << role;
        ASSERT_TRUE(ZeltorLib::User().HasData());
    }

    void BuildBar(int game = kQuizmore) {
        ZeltorLib::AppSettings()->Set(game);
        auto* canvas = engine::GameObject::Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        auto* window = ZeltorKorvo::UI::UiLayout::Fill("TestWindow", canvas->transform());
        c = SearchBarBuilder::Build(window->gameObject(), 80.0f, ZeltorKorvo::ResourceWindowServices::FromHub());
        ASSERT_NE(c, nullptr);
        c->OnFilterBy = [this](SearchFilter& f) {
            raised = &f;
            searches.push_back(f);
            if (auto* loading = ZeltorLibUI::LoadingWidget()) loading->Hide();
        };
    }

    // Initialize as the home window runs it, up to the first search.
    void InitializeAndWaitForFirstSearch() {
        const size_t before = searches.size();
        c->Initialize();
        c->InitTabText();
        ASSERT_TRUE(WaitFor([&] { return searches.size() > before; }));
    }

    // One driver for the whole test: it stays installed on the player.
    engine::testing::UiDriver& Ui() {
        if (!ui_) ui_ = std::make_unique<engine::testing::UiDriver>(h);
        return *ui_;
    }
    bool Click(const std::string& path) { return Ui().Click(kBar + path); }

    engine::ui::Toggle* GradeToggle(int index) { return c->gradeButtonsList.at(index)->GetComponent<engine::ui::Toggle>(); }

    // The server grade ids of the game's public resources in the language.
    std::set<int> PublicGrades(int game, int language) {
        std::set<int> grades;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            for (int g : {5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19}) {
                auto n = db.QueryInt(
                    "SELECT count(*) FROM resources WHERE game = ? AND status = 4 AND language = ? AND grade_id = ? AND "
                    "deleted = 0",
                    game, language, g);
                if (n.value_or(0) > 0) grades.insert(g);
            }
        });
        return grades;
    }

    void AddResource(int game, int grade, int status, int64_t owner, int language = 1) {
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            db.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, status, created_at, "
                   "updated_at) VALUES (?, 'Extra', '', ?, ?, ?, ?, '', '')",
                   owner, game, language, grade, status);
        });
    }

    bool ErrorPopupShows(const std::string& text) {
        auto* popup = ZeltorLib::UIDatabase()->ErrorPopup.Get();
        if (popup == nullptr || !popup->activeSelf()) return false;
        auto* notification = popup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>();
        return notification != nullptr && notification->notificationMessage->text() == text;
    }

    // Forced offline: a reply that still arrives cannot clear the offline mark.
    void GoOffline() {
        Reachability::SetMode(ReachabilityMode::NotReachable);
        ZeltorLib::WebAPI().forceOffline = true;
        (void)ZeltorLib::WebAPI().CheckIsOffline();
        ASSERT_TRUE(ZeltorLib::WebAPI().isOffline);
    }

    void GoOnline() {
        Reachability::SetMode(ReachabilityMode::Reachable);
        ZeltorLib::WebAPI().forceOffline = false;
    }
};

struct Flags {
    bool offline, mine, assignments, reviews, favourites;
    bool operator==(const Flags&) const = default;
};

Flags FlagsOf(const SearchFilter& f) {
    return {f.getOfflineResources, f.searchMyresources, f.searchMyAssignments, f.searchMyReviews, f.searchMyFavorites};
}

TEST_F(SearchControllerTest, EachTabEditsTheFilterAndRaisesOnFilterBy) {
    SignIn("student");
    BuildBar();
    InitializeAndWaitForFirstSearch();
    EXPECT_EQ(raised, &c->filter);
    EXPECT_EQ(c->currentTab.Get(), c->allGames.Get());

    struct Case {
        const char* tab;
        Flags flags;
        engine::ui::Text* label;
    };
    const std::vector<Case> cases = {
        {"Tabs/OfflineTab", {true, false, false, false, false}, c->offlinePlay.Get()},
        {"Tabs/MyGamesTab", {false, true, false, false, false}, c->myGames.Get()},
        {"Tabs/AssignedTab", {false, false, true, false, false}, c->assigned.Get()},
        {"Tabs/FavoritesTab", {false, false, false, false, true}, c->favorites.Get()},
        {"Tabs/ReviewTab", {false, false, false, true, false}, c->review.Get()},
        {"Tabs/AllGamesTab", {false, false, false, false, false}, c->allGames.Get()},
        // The same tab again searches again.
        {"Tabs/AllGamesTab", {false, false, false, false, false}, c->allGames.Get()},
    };
    for (const auto& tc : cases) {
        const size_t before = searches.size();
        ASSERT_TRUE(Click(tc.tab)) << tc.tab;
        ASSERT_EQ(searches.size(), before + 1) << tc.tab;
        EXPECT_EQ(FlagsOf(searches.back()), tc.flags) << tc.tab;
        EXPECT_EQ(searches.back().appName, "quizmore") << tc.tab;
        EXPECT_EQ(raised, &c->filter) << tc.tab;
        EXPECT_EQ(c->currentTab.Get(), tc.label) << tc.tab;
        for (auto* label : {c->offlinePlay.Get(), c->allGames.Get(), c->myGames.Get(), c->assigned.Get(),
                            c->favorites.Get(), c->review.Get()}) {
            EXPECT_EQ(label->fontStyle, label == tc.label ? FontStyle::Bold : FontStyle::Normal) << tc.tab;
        }
    }
    // The offline tab clears the spark flag; my sparks sets it; my resources is the plain
    // assigned tab.
    c->MySparks_OnClick();
    EXPECT_TRUE(searches.back().searchMyAssignments);
    EXPECT_TRUE(searches.back().searchMySpark);
    c->OfflinePlayGames();
    EXPECT_FALSE(searches.back().searchMySpark);
    c->MyResources_OnClick();
    EXPECT_EQ(FlagsOf(searches.back()), (Flags{false, false, true, false, false}));
    EXPECT_EQ(c->currentTab.Get(), c->assigned.Get());
    // Choosing my games for the home window selects it without searching.
    const size_t before = searches.size();
    c->FilterByMyGames();
    EXPECT_EQ(searches.size(), before);
    EXPECT_TRUE(c->filter.searchMyresources);
    EXPECT_EQ(c->currentTab.Get(), c->myGames.Get());
}

TEST_F(SearchControllerTest, KeywordAndTabFormsReachTheService) {
    SignIn("student");
    BuildBar();
    // Run each search on the service, as the list panel does.
    std::vector<std::string> titles;
    int answers = 0;
    int total = -1;
    c->OnFilterBy = [&](SearchFilter& f) {
        searches.push_back(f);
        ZeltorLib::WebAPI().GetResources(f.GetPostData(ZeltorLib::Store().Language()), [&](const ZeltorKorvo::Models::ResourceList& list) {
            titles.clear();
            for (const auto& r : list.Resources) titles.push_back(r.title);
            total = list.count;
            ++answers;
        });
    };
    auto search = [&](const std::function<void()>& act) {
        const int before = answers;
        act();
        ASSERT_TRUE(WaitFor([&] { return answers > before; }));
    };

    ASSERT_TRUE(Ui().Type(kBar + "Keyword", "Quizmore 2"));
    search([&] { ASSERT_TRUE(Click("SearchButton")); });
    EXPECT_EQ(searches.back().keyword, "Quizmore 2");
    EXPECT_EQ(titles, (std::vector<std::string>{"Play Quizmore 2"}));
    EXPECT_EQ(total, 1);

    // The keyword stays for the other tabs: the student owns no resource ...
    search([&] { ASSERT_TRUE(Click("Tabs/MyGamesTab")); });
    EXPECT_EQ(total, 0);
    // ... and gave a high five to the first Quizmore resource.
    c->searchField->SetText("");
    search([&] { ASSERT_TRUE(Click("SearchButton")); });
    search([&] { ASSERT_TRUE(Click("Tabs/FavoritesTab")); });
    EXPECT_EQ(titles, (std::vector<std::string>{"Play Quizmore 1"}));
    // Every English public resource of the game.
    search([&] { ASSERT_TRUE(Click("Tabs/AllGamesTab")); });
    EXPECT_EQ(total, 2);
}

TEST_F(SearchControllerTest, GradeBarShowsOnlyGradesWithPublicResources) {
    SignIn("student");
    // Six or more grades: the bar scrolls. Grade 14 in Spanish and a draft in grade 16 add no button.
    const int64_t teacher = server.seeded().teacherId;
    for (int g : {5, 6, 13, 17, 19}) AddResource(kQuizmore, g, 4, teacher);
    AddResource(kQuizmore, 14, 4, teacher, 2);
    AddResource(kQuizmore, 16, 1, teacher);
    const std::set<int> expected = PublicGrades(kQuizmore, 1);
    ASSERT_GE(expected.size(), 6u);
    BuildBar(kQuizmore);
    InitializeAndWaitForFirstSearch();
    EXPECT_TRUE(c->gradeButtonsList[0]->activeSelf());
    for (int i = 1; i < SearchController::kGradeButtonCount; ++i) {
        const int id = c->buttonToGrade.at(c->gradeIndexes[i]);
        EXPECT_EQ(c->gradeButtonsList[i]->activeSelf(), expected.count(id) == 1) << c->gradeIndexes[i];
    }
    EXPECT_FALSE(c->gradeButtonsList[9]->activeSelf());   // "7", server 14: Spanish only
    EXPECT_FALSE(c->gradeButtonsList[11]->activeSelf());  // "9", server 16: a draft
    h.StepFrames(3);
    EXPECT_TRUE(c->gradesScrollView->horizontal);
    // The shown buttons sit side by side inside the bar's row, in grade order.
    float right = -1.0f;
    for (auto& button : c->gradeButtonsList) {
        if (!button->activeSelf()) continue;
        auto* rt = dynamic_cast<engine::ui::RectTransform*>(button->transform());
        std::array<engine::Vector3, 4> corners;
        rt->GetWorldCorners(corners);
        EXPECT_GE(corners[0].x, right) << button->name;
        right = corners[2].x;
    }

    // Grade buttons search with their server id; the first one with all grades.
    ASSERT_TRUE(Click("GradesBar/Content/Grade_k"));
    EXPECT_EQ(searches.back().gradeId, 6);
    EXPECT_EQ(ZeltorLib::User().gradeButtonSelected, "k");
    EXPECT_TRUE(GradeToggle(2)->isOn());
    EXPECT_FALSE(GradeToggle(0)->isOn());
    ASSERT_TRUE(Click("GradesBar/Content/Grade_all"));
    EXPECT_EQ(searches.back().gradeId, -1);
    EXPECT_EQ(ZeltorLib::User().gradeButtonSelected, "");
}

TEST_F(SearchControllerTest, AFewGradesGiveACentredBarThatDoesNotScroll) {
    SignIn("student");
    const std::set<int> expected = PublicGrades(kNoosle, 1);
    ASSERT_LE(expected.size(), 5u);
    BuildBar(kNoosle);
    InitializeAndWaitForFirstSearch();
    int shown = 0;
    for (auto& button : c->gradeButtonsList) shown += button->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(expected.size()) + 1);
    h.StepFrames(3);
    EXPECT_FALSE(c->gradesScrollView->horizontal);
    auto* content = c->gradesScrollView->content.Get();
    auto* bar = dynamic_cast<engine::ui::RectTransform*>(c->gradesScrollView->transform());
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, bar->rect().height * 0.5f - content->rect().height * 0.5f);
}

TEST_F(SearchControllerTest, GradesArrivingWhileTheWindowIsHiddenStillCentreTheBar) {
    SignIn("student");
    BuildBar(kNoosle);
    c->Initialize();
    c->gameObject()->SetActive(false);
    // The reply runs no routine on the hidden window (that would log an error).
    ASSERT_TRUE(WaitFor([&] { return !searches.empty(); }));
    EXPECT_FALSE(c->gradesScrollView->horizontal);
}

TEST_F(SearchControllerTest, RememberedGradeTheGameLacksFallsBackToAllGrades) {
    SignIn("student");
    BuildBar(kQuizmore);
    ZeltorLib::User().gradeButtonSelected = "12";
    c->filter.gradeId = 19;
    c->FilterByMyGames();
    c->Initialize();
    // Before the grade list comes every button shows, so the grade is kept for now.
    c->SetGrade(ZeltorLib::User().gradeButtonSelected);
    EXPECT_TRUE(searches.empty());
    EXPECT_TRUE(GradeToggle(14)->isOn());
    ASSERT_TRUE(WaitFor([&] { return !searches.empty(); }));
    EXPECT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches.back().gradeId, -1);
    EXPECT_EQ(ZeltorLib::User().gradeButtonSelected, "");
    EXPECT_TRUE(GradeToggle(0)->isOn());
    EXPECT_FALSE(GradeToggle(14)->isOn());
    EXPECT_EQ(c->currentTab.Get(), c->allGames.Get());
    EXPECT_EQ(c->allGames->fontStyle, FontStyle::Bold);
}

TEST_F(SearchControllerTest, RememberedGradeTheGameOffersSearchesWithTheFiltersGrade) {
    SignIn("student");
    const std::set<int> grades = PublicGrades(kQuizmore, 1);
    ASSERT_FALSE(grades.empty());
    const int id = *grades.begin();
    BuildBar(kQuizmore);
    std::string key;
    for (const auto& [k, v] : c->buttonToGrade) {
        if (v == id) key = k;
    }
    ZeltorLib::User().gradeButtonSelected = key;
    c->Initialize();
    c->SetGrade(key);
    // The grade is shown and looked up; the filter's grade changes only by a grade tap.
    EXPECT_EQ(c->grade, id);
    EXPECT_EQ(c->filter.gradeId, -1);
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "GradesOnClick " + key));
    ASSERT_TRUE(WaitFor([&] { return !searches.empty(); }));
    EXPECT_EQ(ZeltorLib::User().gradeButtonSelected, key);
}

// Mended: a key without a grade button is treated as a hidden one, never as a failed lookup.
TEST_F(SearchControllerTest, GradeKeyOutsideTheListFallsBackToAllGrades) {
    SignIn("student");
    BuildBar(kQuizmore);
    c->filter.gradeId = 9;
    for (const std::string key : {"13", "kinder", "all grades"}) {
        searches.clear();
        ZeltorLib::User().gradeButtonSelected = key;
        c->SetGrade(key);
        ASSERT_EQ(searches.size(), 1u) << key;
        EXPECT_EQ(searches.back().gradeId, -1) << key;
        EXPECT_EQ(ZeltorLib::User().gradeButtonSelected, "") << key;
    }
    // Arriving grades with such a key remembered fall back the same way.
    searches.clear();
    ZeltorLib::User().gradeButtonSelected = "13";
    ZeltorKorvo::Models::ResourcesGradeList grades;
    grades.results.resize(1);
    grades.results[0].id = 7;
    c->filter.gradeId = 7;
    c->SetUpGradesBar(grades);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches.back().gradeId, -1);
    EXPECT_TRUE(GradeToggle(0)->isOn());
    EXPECT_TRUE(c->gradeButtonsList[3]->activeSelf());
    // A tap with such a key logs, searches nothing and forgets nothing.
    searches.clear();
    ZeltorLib::User().gradeButtonSelected = "1";
    c->Grades_OnClick("13");
    EXPECT_TRUE(searches.empty());
    EXPECT_EQ(ZeltorLib::User().gradeButtonSelected, "1");
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "The key you are looking is not a grade button : "));
}

// Mended: the badge shows the stored count, not one more, until the service's count arrives.
TEST_F(SearchControllerTest, AssignmentBadgeShowsTheStoredCountThenTheServicesCount) {
    SignIn("student");
    // Tickrush has no loader in the badge store: the count kept with the user shows.
    BuildBar(11);
    c->Initialize();
    ZeltorLib::User().assignmentCount = 4;
    c->RefreshAssignedCount();
    EXPECT_EQ(c->assignmentBadge->text(), "4");
    EXPECT_FALSE(c->assignIndicator->activeSelf());
    ASSERT_TRUE(WaitFor([&] { return ZeltorLib::User().assignmentCount == 0; }));
    EXPECT_EQ(c->assignmentBadge->text(), "0");
    EXPECT_FALSE(c->assignIndicator->activeSelf());
}

TEST_F(SearchControllerTest, AssignmentBadgeShowsTheBadgeStoresCountOfTheGame) {
    SignIn("student");
    // The sign-in reloads every game's count in the badge store; the student has one
    // open Quizmore assignment.
    auto loader = AssignmentRequestManager::instance().GetLoaderBy(APIGameIDs::quizmore);
    ASSERT_TRUE(WaitFor([&] { return loader->IsDataAvailable; }));
    ASSERT_EQ(loader->count, 1);
    BuildBar(kQuizmore);
    c->Initialize();
    ZeltorLib::User().assignmentCount = 7;
    c->RefreshAssignedCount();
    EXPECT_EQ(c->assignmentBadge->text(), "1");
    ASSERT_TRUE(WaitFor([&] { return ZeltorLib::User().assignmentCount == 1; }));
    EXPECT_EQ(c->assignmentBadge->text(), "1");
    EXPECT_TRUE(c->assignIndicator->activeSelf());
}

TEST_F(SearchControllerTest, GuestBadgeShowsTheStoredCountAndAsksNothing) {
    SignIn("guest");
    BuildBar(kQuizmore);
    // The service would answer 0 for the guest.
    ZeltorLib::User().assignmentCount = 3;
    c->RefreshAssignedCount();
    EXPECT_EQ(c->assignmentBadge->text(), "3");
    for (int i = 0; i < 40; ++i) {
        h.StepFrame();
        zeltor_test::WaitForReplies();
    }
    EXPECT_EQ(ZeltorLib::User().assignmentCount, 3);
    EXPECT_EQ(c->assignmentBadge->text(), "3");
    EXPECT_FALSE(c->assignIndicator->activeSelf());
}

TEST_F(SearchControllerTest, ReviewBadgeCountsTheResourcesWaitingForReview) {
    SignIn("student");
    // A student's own resources that are not public wait for review.
    AddResource(kQuizmore, 7, 1, server.seeded().studentId);
    AddResource(kQuizmore, 8, 2, server.seeded().studentId);
    AddResource(kNoosle, 8, 2, server.seeded().studentId);
    BuildBar(kQuizmore);
    c->Initialize();
    c->RefreshToReviewCount();
    ASSERT_TRUE(WaitFor([&] { return ZeltorLib::User().gamesToApproveCount == 2; }));
    EXPECT_EQ(c->toReviewBadge->text(), "2");
    EXPECT_TRUE(c->toReviewIndicator->activeSelf());
}

// Mended: offline, a tab that needs the service leaves the filter as the list was made
// from it; the error shows and the current tab stays.
TEST_F(SearchControllerTest, OfflineFavouritesTapLeavesTheFilterUnchanged) {
    SignIn("student");
    BuildBar(kQuizmore);
    InitializeAndWaitForFirstSearch();
    ASSERT_TRUE(Click("Tabs/MyGamesTab"));
    const SearchFilter before = c->filter;
    const size_t searched = searches.size();
    GoOffline();
    for (const char* tab : {"Tabs/FavoritesTab", "Tabs/AllGamesTab", "Tabs/ReviewTab"}) {
        ASSERT_TRUE(Click(tab)) << tab;
        EXPECT_EQ(c->filter, before) << tab;
        EXPECT_EQ(searches.size(), searched) << tab;
        EXPECT_EQ(c->currentTab.Get(), c->myGames.Get()) << tab;
        EXPECT_EQ(c->myGames->fontStyle, FontStyle::Bold) << tab;
        EXPECT_TRUE(ErrorPopupShows("You are offline. Connect to the internet to see these games.")) << tab;
        ZeltorLib::UIDatabase()->ErrorPopup->SetActive(false);
    }
    // A grade tap off the stored tab is refused the same way, and its toggle goes back.
    ASSERT_TRUE(Click("GradesBar/Content/Grade_all"));  // already on: nothing
    c->Grades_OnClick("3");
    EXPECT_EQ(c->filter, before);
    EXPECT_EQ(ZeltorLib::User().gradeButtonSelected, "");
    EXPECT_TRUE(GradeToggle(0)->isOn());
    ZeltorLib::UIDatabase()->ErrorPopup->SetActive(false);
    // The stored resources need no service.
    ASSERT_TRUE(Click("Tabs/OfflineTab"));
    ASSERT_EQ(searches.size(), searched + 1);
    EXPECT_TRUE(searches.back().getOfflineResources);
    EXPECT_EQ(c->currentTab.Get(), c->offlinePlay.Get());
    // Back online, the check clears the offline mark and the tab searches.
    GoOnline();
    ASSERT_TRUE(Click("Tabs/FavoritesTab"));
    EXPECT_TRUE(c->filter.searchMyFavorites);
    EXPECT_EQ(searches.size(), searched + 2);
}

TEST_F(SearchControllerTest, OfflineAssignedTabNeedsTheStoredAssignmentList) {
    SignIn("student");
    BuildBar(kQuizmore);
    InitializeAndWaitForFirstSearch();
    const size_t searched = searches.size();
    GoOffline();
    // The list's own cache file: the signed-in user's, for the listed game.
    const std::string cache =
        ZeltorKorvo::ResourceListPanel::CurrentSparksCachePath(ZeltorKorvo::ResourceWindowServices::FromHub());
    ASSERT_EQ(cache, Storage::LocalStorage::JsonPath() + "/" + std::to_string(ZeltorLib::User().ID()) + "_" +
                         std::to_string(kQuizmore) + "_Sparks.json");
    std::filesystem::remove(cache);
    ASSERT_TRUE(Click("Tabs/AssignedTab"));
    EXPECT_EQ(searches.size(), searched);
    EXPECT_FALSE(c->filter.searchMyAssignments);
    EXPECT_TRUE(ErrorPopupShows("You are offline. Connect to the internet to see these games."));
    ZeltorLib::UIDatabase()->ErrorPopup->SetActive(false);
    // Another game's list does not count.
    const std::string other = Storage::LocalStorage::JsonPath() + "/" + std::to_string(ZeltorLib::User().ID()) + "_2_Sparks.json";
    { std::ofstream(other) << "{\"count\":0,\"next\":\"\",\"results\":[]}"; }
    ASSERT_TRUE(Click("Tabs/AssignedTab"));
    EXPECT_EQ(searches.size(), searched);
    ZeltorLib::UIDatabase()->ErrorPopup->SetActive(false);
    { std::ofstream(cache) << "{\"count\":0,\"next\":\"\",\"results\":[]}"; }
    ASSERT_TRUE(Click("Tabs/AssignedTab"));
    ASSERT_EQ(searches.size(), searched + 1);
    EXPECT_TRUE(searches.back().searchMyAssignments);
    EXPECT_EQ(c->currentTab.Get(), c->assigned.Get());
}

TEST_F(SearchControllerTest, TeacherAssignedTabOpensTheSparkListAndKeepsTheList) {
    SignIn("teacher");
    BuildBar(kQuizmore);
    InitializeAndWaitForFirstSearch();
    auto* sparkList = ZeltorKorvo::UI::UiLayout::Fill("TeacherSparkList", engine::GameObject::Find("Canvas")->transform());
    sparkList->gameObject()->SetActive(false);
    ZeltorLib::UIDatabase()->teacherSparkList = sparkList->gameObject();
    const SearchFilter before = c->filter;
    const size_t searched = searches.size();
    ASSERT_TRUE(Click("Tabs/AssignedTab"));
    EXPECT_TRUE(c->isTeacher);
    EXPECT_TRUE(sparkList->gameObject()->activeSelf());
    EXPECT_EQ(searches.size(), searched);
    EXPECT_EQ(c->filter, before);
    EXPECT_EQ(c->currentTab.Get(), c->allGames.Get());
}

TEST_F(SearchControllerTest, GuestTabsAreDimmedAndOnlyAllGamesAndStoredList) {
    SignIn("guest");
    BuildBar(kQuizmore);
    InitializeAndWaitForFirstSearch();
    EXPECT_TRUE(c->isGuest);
    for (auto* toggle : {c->offlinePlayBtn.Get(), c->allGamesBtn.Get(), c->myGamesBtn.Get(), c->assignedBtn.Get(),
                         c->favoritesBtn.Get()}) {
        EXPECT_FALSE(toggle->interactable());
    }
    for (auto* label : {c->offlinePlay.Get(), c->allGames.Get(), c->myGames.Get(), c->assigned.Get(), c->favorites.Get()}) {
        EXPECT_FLOAT_EQ(label->color().a, 0.5f);
    }
    ASSERT_EQ(c->guestOverrideForcedLoginSignupButtons.size(), 1u);
    EXPECT_TRUE(c->guestOverrideForcedLoginSignupButtons[0]->activeSelf());
    const size_t searched = searches.size();
    c->MyGames_OnClick();
    c->MyAssignments_OnClick();
    c->OnFavorite();
    c->Review_OnClick();
    c->MySparks_OnClick();
    c->MyResources_OnClick();
    EXPECT_EQ(searches.size(), searched);
    c->SearchAllGames();
    c->OfflinePlayGames();
    EXPECT_EQ(searches.size(), searched + 2);
    // The log-in button leaves for the login window.
    ASSERT_TRUE(Click("GuestButtons/LoginButton"));
    EXPECT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase()->Login->activeSelf(); }));
}

TEST_F(SearchControllerTest, BarBuiltOnAHiddenWindowSetsItsTabsUpWhenShown) {
    SignIn("guest");
    auto* window = ZeltorKorvo::UI::UiLayout::Fill("HiddenWindow", engine::GameObject::Find("Canvas")->transform());
    window->gameObject()->SetActive(false);
    c = SearchBarBuilder::Build(window->gameObject(), 80.0f, ZeltorKorvo::ResourceWindowServices::FromHub());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->currentTab.Get(), nullptr);
    window->gameObject()->SetActive(true);
    EXPECT_TRUE(c->isGuest);
    EXPECT_EQ(c->currentTab.Get(), c->allGames.Get());
    EXPECT_EQ(c->allGames->fontStyle, FontStyle::Bold);
    EXPECT_FALSE(c->allGamesBtn->interactable());
    EXPECT_TRUE(c->guestOverrideForcedLoginSignupButtons[0]->activeSelf());
    EXPECT_EQ(c->buttonToGrade.at("12"), 19);
}

TEST_F(SearchControllerTest, SignedInUserSeesFullTabsWithoutGuestButtons) {
    SignIn("student");
    BuildBar(kQuizmore);
    EXPECT_FALSE(c->isGuest);
    EXPECT_TRUE(c->favoritesBtn->interactable());
    EXPECT_FLOAT_EQ(c->favorites->color().a, 1.0f);
    EXPECT_FALSE(c->guestOverrideForcedLoginSignupButtons[0]->activeSelf());
}

TEST_F(SearchControllerTest, DeleteCurrentTabStartsAgainOnAllGamesOrStored) {
    SignIn("student");
    BuildBar(kQuizmore);
    InitializeAndWaitForFirstSearch();
    ASSERT_TRUE(Click("Tabs/MyGamesTab"));
    // The current tab survives a new set-up ...
    c->InitTabText();
    EXPECT_EQ(c->currentTab.Get(), c->myGames.Get());
    // ... until it is forgotten.
    c->DeleteCurrentTab();
    EXPECT_EQ(c->currentTab.Get(), nullptr);
    c->InitTabText();
    EXPECT_EQ(c->currentTab.Get(), c->allGames.Get());
    EXPECT_EQ(c->allGames->fontStyle, FontStyle::Bold);
    EXPECT_EQ(c->myGames->fontStyle, FontStyle::Normal);
    c->DeleteCurrentTab();
    GoOffline();
    c->InitTabText();
    EXPECT_EQ(c->currentTab.Get(), c->offlinePlay.Get());
    EXPECT_EQ(c->offlinePlay->fontStyle, FontStyle::Bold);
}

TEST_F(SearchControllerTest, AppEventsRefreshTheList) {
    SignIn("student");
    BuildBar(kQuizmore);
    InitializeAndWaitForFirstSearch();
    // A deletion from the all-games tab lists my games.
    h.ExpectLog(engine::LogLevel::Error, "REFRESH CURRENT");
    ZeltorLib::Events().BroadcastOnResourceDeleted();
    EXPECT_TRUE(searches.back().searchMyresources);
    // A deletion from the stored tab lists the stored resources again.
    c->OfflinePlayGames();
    ZeltorLib::Events().BroadcastOnResourceDeleted();
    EXPECT_TRUE(searches.back().getOfflineResources);
    h.ExpectLog(engine::LogLevel::Error, "GOTO OFLLINE");
    c->SearchAllGames();
    ZeltorLib::Events().BroadcastOnLocalResourceDownloaded();
    EXPECT_TRUE(searches.back().getOfflineResources);
    ZeltorLib::Events().BroadcastOnLocalResourceUploaded();
    EXPECT_TRUE(searches.back().searchMyresources);
    ZeltorLib::Events().BroadcastOnResourceApprovedOrRejected();
    EXPECT_TRUE(searches.back().searchMyReviews);
    // Once the bar is gone the events reach nothing.
    const size_t searched = searches.size();
    engine::Object::Destroy(c->gameObject());
    h.StepFrame();
    ZeltorLib::Events().BroadcastOnResourceDeleted();
    ZeltorLib::Events().BroadcastOnLocalResourceDownloaded();
    EXPECT_EQ(searches.size(), searched);
}

TEST_F(SearchControllerTest, BarControlsLieInsideTheirBandWithoutOverlapping) {
    SignIn("student");
    BuildBar(kQuizmore);
    h.StepFrames(2);
    auto corners = [](const std::string& path) {
        auto* object = engine::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        std::array<engine::Vector3, 4> world{};
        if (object != nullptr) dynamic_cast<engine::ui::RectTransform*>(object->transform())->GetWorldCorners(world);
        return world;
    };
    // The canvas in screen pixels; the layout is in 540 x 960 units from its top-left.
    const auto canvas = corners("Canvas");
    const float scale = (canvas[2].y - canvas[0].y) / 960.0f;
    struct Box {
        std::string path;
        float left, top, right, bottom;  // layout units
    };
    auto box = [&](const std::string& path) {
        const auto w = corners(kBar + path);
        return Box{path, (w[0].x - canvas[0].x) / scale, (canvas[2].y - w[2].y) / scale, (w[2].x - canvas[0].x) / scale,
                   (canvas[2].y - w[0].y) / scale};
    };
    std::vector<Box> boxes;
    for (const char* tab : {"OfflineTab", "AllGamesTab", "MyGamesTab", "AssignedTab", "FavoritesTab", "ReviewTab"}) {
        boxes.push_back(box(std::string("Tabs/") + tab));
    }
    boxes.push_back(box("Keyword"));
    boxes.push_back(box("SearchButton"));
    boxes.push_back(box("GradesBar"));
    for (const auto& b : boxes) {
        EXPECT_GE(b.left, 0.0f) << b.path;
        EXPECT_LE(b.right, 540.0f + 0.01f) << b.path;
        EXPECT_GE(b.top, 80.0f - 0.01f) << b.path;
        EXPECT_LE(b.bottom, 280.0f + 0.01f) << b.path;
        // Tall enough to read and to tap.
        EXPECT_GE(b.bottom - b.top, 44.0f) << b.path;
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
            EXPECT_TRUE(apart) << a.path << " overlaps " << b.path;
        }
    }
    // The guest's buttons cover exactly the second tab row, which the guest cannot use.
    c->guestOverrideForcedLoginSignupButtons[0]->SetActive(true);
    const Box guest = box("GuestButtons");
    EXPECT_LE(guest.top, box("Tabs/AssignedTab").top);
    EXPECT_GE(guest.bottom, box("Tabs/AssignedTab").bottom);
    EXPECT_GE(box("Tabs/OfflineTab").top, 80.0f);
    EXPECT_LE(guest.bottom, box("Keyword").top);
    EXPECT_GE(guest.top, box("Tabs/OfflineTab").bottom);
}

}  // namespace
