/*
 * Runs the end-of-game leaderboard inside a booted app with a seeded test server, and checks the
 * rows shown, the requests sent and the records left in the database. A typical test boots, picks
 * a resource id from the seed, signs in, enters the game and calls ShowLeaderboard, then waits for
 * the replies before it reads the board. Board finds the popup, Rows reads it back as name and
 * score pairs, and Score builds the result that is handed in. ZeltorLib::Store() holds the current
 * resource, so fields such as status must be set before ShowLeaderboard is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/media/texture2d.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "src/games/shell/leaderboard_popup.h"
#include "src/games/shell/score_entry.h"
#include "src/web/web_api.h"
#include "src/core/localization_manger.h"
#include "src/ui/notification_popup.h"
#include "tests/src/games/end_game_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Panels::LeaderboardPopup;
using zeltor_test::EndGameApp;
using Row = std::pair<std::string, int>;

// Follows the scene's object without a check, so call it once the game scene is loaded. Tests keep
// the result in an engine::Ref, which lets Rows notice a popup that has gone.
LeaderboardPopup* Board(EndGameApp& app) { return app.db().LeaderboardPopup->GetComponent<LeaderboardPopup>(); }

// The scoreboard's rows in their order, as the player sees them.
std::vector<Row> Rows(const engine::Ref<LeaderboardPopup>& board) {
    std::vector<Row> rows;
    if (!board || !board->scoreboardContainer) return rows;  // the game scene is gone
    auto* container = board->scoreboardContainer.Get();
    for (int i = 0; i < container->childCount(); ++i) {
        auto* row = container->GetChild(i)->gameObject();
        // Hidden children are not rows to the player, and counting them would upset the size
        // checks.
        if (!row->activeSelf()) continue;
        auto* entry = row->GetComponent<ZeltorKorvo::ScoreEntry>();
        // std::stoi throws when the label does not start with a number, so a broken score text
        // fails the test and is not read as zero.
        rows.emplace_back(entry->playerName->text(), std::stoi(entry->scoreValue->text()));
    }
    return rows;
}

// Ten questions worth ten points each: a score of 70 becomes 7 correct answers. The division drops
// remainders, so pass multiples of ten from 0 to 100.
GeneralScore Score(int score) {
    GeneralScore s;
    s.number_of_questions = 10;
    s.number_of_correct_answers = score / 10;
    s.score = score;
    return s;
}

// An index past the end is first recorded as a failure, then at() throws, so a test cannot go on
// with a wrong id. An unknown game throws as well.
int ResourceOfGame(EndGameApp& app, int game, std::size_t index) {
    const auto& list = app.server.seeded().resourcesByGame.at(game);
    EXPECT_GT(list.size(), index);
    return static_cast<int>(list.at(index));
}

// Hands the lists straight to CreateScoreList, with no score posted first. The cases share one
// board, so each also shows that the rows of the case before are gone: three rows are followed by
// a single one.
TEST(LeaderboardPopup, KeepsEachPlayersBestScoreHighestFirst) {
    struct Case {
        const char* name;
        std::vector<Row> scores;
        std::vector<Row> rows;  // any order among equal scores
    };
    const Case cases[] = {
        {"best of each player", {{"ann", 30}, {"bob", 40}, {"ann", 50}, {"cid", 40}}, {{"ann", 50}, {"bob", 40}, {"cid", 40}}},
        {"same score twice is one row", {{"ann", 40}, {"ann", 40}}, {{"ann", 40}}},
        {"a lower later score does not replace", {{"dan", 70}, {"eve", 20}, {"dan", 10}}, {{"dan", 70}, {"eve", 20}}},
    };
    EndGameApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.SignIn(true));
    ASSERT_TRUE(app.EnterGame());
    engine::Ref<LeaderboardPopup> board(Board(app));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZeltorKorvo::Models::ScoreResult result;
        for (const auto& [user, score] : c.scores) {
            ZeltorKorvo::Models::Scores s;
            s.user = user;
            s.score = score;
            result.scores.push_back(s);
        }
        board->CreateScoreList(result);
        app.h.StepFrame();  // the old rows go at the end of the frame
        std::vector<Row> rows = Rows(board);
        // The order must be checked before the sort below rearranges the rows by name. The strict
        // comparison lets equal neighbours pass, so 50, 40, 40 counts as sorted.
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.second > b.second; }));
        std::vector<Row> expected = c.rows;
        // Both lists are sorted the same way, because bob and cid, with 40 each, may stand in
        // either order on the board.
        std::sort(rows.begin(), rows.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(rows, expected);
        EXPECT_FALSE(board->emptyLeaderboardPlaceholder->gameObject()->activeSelf());
    }
    // An empty list shows the placeholder and leaves the rows as they are.
    board->CreateScoreList({});
    app.h.StepFrame();
    EXPECT_TRUE(board->emptyLeaderboardPlaceholder->gameObject()->activeSelf());
    // The two rows are dan with 70 and eve with 20, left from the last case.
    EXPECT_EQ(Rows(board).size(), 2u);
}

TEST(LeaderboardPopup, AStudentsScoreIsPostedAndThenTheScoreboardFetched) {
    EndGameApp app;
    ASSERT_TRUE(app.Boot());
    const int resource = ResourceOfGame(app, 3, 1);
    // The flag chooses the account: false signs in the seeded student, true the guest.
    ASSERT_TRUE(app.SignIn(false));
    ASSERT_TRUE(app.EnterGame());
    ASSERT_TRUE(app.LoadResource(resource));
    // A precondition for the check further down that completeAssignmentPopup stays hidden.
    ASSERT_FALSE(ZeltorLib::Store().resource.assigned);
    const auto student = app.server.seeded().studentId;
    ZeltorLib::Instance().ShowLeaderboard(Score(70), [] {}, [] {});
    engine::Ref<LeaderboardPopup> board(Board(app));
    EXPECT_TRUE(app.db().LeaderboardPopup->activeSelf());
    EXPECT_EQ(board->finalScoreText->text(), "70");
    // The popup is up at once, but its rows arrive with the server's reply, so the test waits for
    // them. By then the post has been handled too, and the database can be queried.
    ASSERT_TRUE(app.WaitFor([&] { return !Rows(board).empty(); }));
    EXPECT_EQ(app.Query("SELECT count(*) FROM scores WHERE resource_id = ? AND user_id = ? AND score = 70", resource,
                        student),
              1);
    // The fetch came after the post: the new score is on the board.
    const auto& account = app.server.config().seedAccounts.at("student");
    // One row means that no other player has a score for this resource. The first resource of game
    // 3 differs: the guest test finds two rows there.
    EXPECT_EQ(Rows(board), (std::vector<Row>{{account.username, 70}}));
    EXPECT_FALSE(board->emptyLeaderboardPlaceholder->gameObject()->activeSelf());
    EXPECT_FALSE(app.db().completeAssignmentPopup->activeSelf());
    EXPECT_FALSE(app.db().GuestPopup->activeSelf());
    // Live buttons are tinted white over their own faces, which stay coloured.
    auto* face = board->reflectionButton->image();
    EXPECT_TRUE(board->reflectionButton->enabled());
    EXPECT_EQ(face->color(), engine::Color::White());
    ASSERT_NE(face->sprite(), nullptr);
    ASSERT_NE(face->sprite()->texture(), nullptr);
    EXPECT_NE(face->sprite()->texture()->GetPixel(0, 0), engine::Color::White());
}

TEST(LeaderboardPopup, AGuestPostsNothingButSeesTheScoreboardWithGreyButtonsAndTheNotice) {
    EndGameApp app;
    ASSERT_TRUE(app.Boot());
    const int quiz = ResourceOfGame(app, 3, 0);
    ASSERT_TRUE(app.Play(true, quiz));
    ZeltorLib::Instance().ShowLeaderboard(Score(50), [] {}, [] {});
    engine::Ref<LeaderboardPopup> board(Board(app));
    // Both rows come from the seed, the best with 90. The guest's own 50 is not among them, as the
    // checks below confirm from the requests and from the database.
    ASSERT_TRUE(app.WaitFor([&] { return Rows(board).size() == 2; }));
    EXPECT_EQ(Rows(board)[0].second, 90);
    EXPECT_EQ(app.Requests("POST /api/scores/"), 0);
    EXPECT_EQ(app.Requests("GET /api/scores/"), 1);
    EXPECT_EQ(app.Query("SELECT count(*) FROM scores WHERE user_id = ?", app.server.seeded().guestId), 0);

    EXPECT_TRUE(app.db().GuestPopup->activeSelf());
    for (auto* button : {board->highFiveButton.Get(), board->reflectionButton.Get()}) {
        EXPECT_FALSE(button->enabled());
        // The grey is a tint of half brightness at full opacity, where a live button has plain
        // white.
        EXPECT_EQ(button->image()->color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    }
    auto& ui = app.ui;
    // The notice has to be closed first. Otherwise the later check that it is hidden could not
    // tell whether a tap on a grey button had opened it.
    ASSERT_TRUE(ui.Click("Canvas/GuestPopup/Card/CloseButton"));
    EXPECT_FALSE(app.db().GuestPopup->activeSelf());
    // Taps on the grey buttons do nothing: no request, no guest notice, no reflections.
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/HighFiveButton"));
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ReflectionButton"));
    // Ten frames give an unwanted request or popup time to appear. Checked right after the clicks,
    // the zero counts would prove little.
    app.h.StepFrames(10);
    EXPECT_FALSE(app.db().GuestPopup->activeSelf());
    EXPECT_FALSE(app.db().ReflectionPopup->activeSelf());
    EXPECT_EQ(app.Requests("POST /api/hifive/"), 0);
    EXPECT_EQ(app.Requests("GET /api/reflections/"), 0);
}

TEST(LeaderboardPopup, OfflineNoScoreIsPostedButTheScoreboardIsStillAsked) {
    EndGameApp app;
    ASSERT_TRUE(app.Boot());
    const int quiz = ResourceOfGame(app, 3, 1);
    ASSERT_TRUE(app.Play(false, quiz));
    // Set once the game has loaded. The flag holds back the post but not the fetch, which still
    // reaches the test server and ends the wait below.
    ZeltorLib::WebAPI().isOffline = true;
    ZeltorLib::Store().resource.assigned = false;
    ZeltorLib::Instance().ShowLeaderboard(Score(40), [] {}, [] {});
    EXPECT_EQ(Board(app)->finalScoreText->text(), "40");
    ASSERT_TRUE(app.WaitFor([&] { return app.Requests("GET /api/scores/") == 1; }));
    // Checked after the fetch was counted: a signed-in player's post goes out before the fetch, so
    // a wrongly sent one would show by now.
    EXPECT_EQ(app.Requests("POST /api/scores/"), 0);
}

TEST(LeaderboardPopup, HighFiveChangesThePictureOnlyAfterTheServiceAccepts) {
    EndGameApp app;
    ASSERT_TRUE(app.Boot());
    const int quiz = ResourceOfGame(app, 3, 0);
    ASSERT_TRUE(app.Play(false, quiz));
    const auto student = app.server.seeded().studentId;
    // The seeded student has given this resource a high five.
    ASSERT_TRUE(ZeltorLib::Store().resource.user_hifive);
    ZeltorLib::Store().resource.assigned = false;
    ZeltorLib::Instance().ShowLeaderboard(Score(40), [] {}, [] {});
    engine::Ref<LeaderboardPopup> board(Board(app));
    auto* image = board->highFiveButton->image();
    // The starting picture follows user_hifive, which is true here, so the first click takes the
    // high five back and the second gives it again.
    EXPECT_EQ(image->sprite(), board->highFiveTrue);

    zeltor::service::FaultRule hold;
    hold.path = "api/hifive/*";
    // The held request keeps the server's answer back, which opens a gap between click and reply
    // in which the picture can be examined.
    hold.hold = true;
    app.server.faults().Add(hold);
    auto& ui = app.ui;
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/HighFiveButton"));
    // Waiting until the request is held proves that the click got as far as the server. The
    // unchanged picture after five more frames is then due to the missing answer, not to a slow
    // click.
    ASSERT_TRUE(app.WaitFor([&] { return app.server.faults().HeldCount("api/hifive/*") == 1; }));
    app.h.StepFrames(5);
    EXPECT_EQ(image->sprite(), board->highFiveTrue);
    EXPECT_EQ(app.server.faults().Release("api/hifive/*"), 1);
    // Once the answer is let through, picture, stored flag and database must agree: the record
    // count falls to 0 here and returns to 1 after the second click.
    ASSERT_TRUE(app.WaitFor([&] { return image->sprite() == board->highFiveFalse; }));
    EXPECT_FALSE(ZeltorLib::Store().resource.user_hifive);
    EXPECT_EQ(app.Query("SELECT count(*) FROM high_fives WHERE user_id = ? AND resource_id = ?", student, quiz), 0);

    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/HighFiveButton"));
    ASSERT_TRUE(app.WaitFor([&] { return image->sprite() == board->highFiveTrue; }));
    EXPECT_TRUE(ZeltorLib::Store().resource.user_hifive);
    EXPECT_EQ(app.Query("SELECT count(*) FROM high_fives WHERE user_id = ? AND resource_id = ?", student, quiz), 1);
}

TEST(LeaderboardPopup, ShareButtonStaysOnlyForPublicResources) {
    EndGameApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.Play(false, ResourceOfGame(app, 3, 1)));
    engine::Ref<LeaderboardPopup> board(Board(app));
    // Status 4 is the public one and the sole value that keeps the button; the other five must
    // hide it.
    for (std::uint32_t status : {4u, 1u, 2u, 3u, 5u, 6u}) {
        SCOPED_TRACE(status);
        // Switched on by hand before each status, so that no case leans on the one before. A
        // button hidden by status 1 would otherwise still be hidden at status 2, even if 2 hid
        // nothing.
        board->shareButton->gameObject()->SetActive(true);
        ZeltorLib::Store().resource.status = status;
        ZeltorLib::Instance().ShowLeaderboard(Score(10), [] {}, [] {});
        EXPECT_EQ(board->shareButton->gameObject()->activeSelf(), status == 4u);
    }
    // A public resource's share button shares a link to it.
    board->shareButton->gameObject()->SetActive(true);
    ZeltorLib::Store().resource.status = 4;
    ZeltorLib::Instance().ShowLeaderboard(Score(10), [] {}, [] {});
    ASSERT_TRUE(app.ui.Click("Canvas/LeaderboardPopup/Card/ShareButton"));
    app.Settle(3);
    ASSERT_EQ(app.platform.deepLinks->shares().size(), 1u);
    const auto& resource = ZeltorLib::Store().resource;
    // The identifier is built from the resource's game and id: game 3 with id 12 gives
    // "gameID/3/id/12".
    EXPECT_EQ(app.platform.deepLinks->shares()[0].content.canonicalIdentifier,
              "gameID/" + std::to_string(resource.game) + "/id/" + std::to_string(resource.id));
    // The shared message is the localized text, not its key.
    EXPECT_EQ(app.platform.deepLinks->shares()[0].message.find("default_deeplink"), std::string::npos);
    EXPECT_FALSE(app.platform.deepLinks->shares()[0].message.empty());
    // Where the link went to the clipboard, the game scene says so in front of the board.
    app.platform.deepLinks->SetShareChannel("clipboard");
    ASSERT_TRUE(app.ui.Click("Canvas/LeaderboardPopup/Card/ShareButton"));
    app.Settle(3);
    auto notice = app.db().NotificationPopup;
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->activeInHierarchy());
    auto* message = notice->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage.Get();
    EXPECT_EQ(message->text(), LocalizationManger::Localize("share_link_copied"));
    ASSERT_TRUE(app.ui.Click("Canvas/NotificationPopup/Card/OkButton"));
    EXPECT_FALSE(notice->activeInHierarchy());
}

TEST(LeaderboardPopup, ReplayAndExitHideThePopupBeforeTheirActionsRun) {
    EndGameApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.Play(false, ResourceOfGame(app, 3, 1)));
    auto& ui = app.ui;
    std::vector<std::string> ran;
    auto popup = app.db().LeaderboardPopup;
    // Looks at the popup at the moment the action runs. If the popup were hidden too late, "replay
    // while shown" would land in the list and fail the comparison.
    auto replay = [&] { ran.push_back(popup->activeSelf() ? "replay while shown" : "replay"); };
    auto exit = [&] { ran.push_back(popup->activeSelf() ? "exit while shown" : "exit"); };

    ZeltorLib::Instance().ShowLeaderboard(Score(30), replay, exit);
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ReplayButton"));
    EXPECT_EQ(ran, std::vector<std::string>{"replay"});
    EXPECT_FALSE(popup->activeSelf());

    ZeltorLib::Instance().ShowLeaderboard(Score(30), replay, exit);
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    // The list carries on from the first half, so this also shows that leaving did not run the
    // replay action a second time.
    EXPECT_EQ(ran, (std::vector<std::string>{"replay", "exit"}));
    EXPECT_FALSE(popup->activeSelf());
}

}  // namespace

namespace {

TEST(LeaderboardPopup, ARefusedHighFiveKeepsThePictureAndTheFlag) {
    EndGameApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.Play(false, ResourceOfGame(app, 3, 1)));
    ZeltorLib::Store().resource.assigned = false;
    // Flag and picture are remembered, not assumed, so the test holds whichever way the seed has
    // set this resource.
    const bool before = ZeltorLib::Store().resource.user_hifive;
    ZeltorLib::Instance().ShowLeaderboard(Score(40), [] {}, [] {});
    engine::Ref<LeaderboardPopup> board(Board(app));
    auto* image = board->highFiveButton->image();
    const auto shown = image->sprite();
    zeltor::service::FaultRule refuse;
    refuse.path = "api/hifive/*";
    refuse.status = 404;
    refuse.body = "{\"error\":\"not_found\"}";
    app.server.faults().Add(refuse);
    // The refusal takes the web layer's default path: the hub reports it, on screen in the
    // game scene's notification popup, in front of the leaderboard.
    app.h.ExpectLog(engine::LogLevel::Error, "404 Not Found");
    ASSERT_TRUE(app.ui.Click("Canvas/LeaderboardPopup/Card/HighFiveButton"));
    ASSERT_TRUE(app.WaitFor([&] { return app.Requests("POST /api/hifive/") == 1; }));
    // The wait above ends when the request is counted; these frames let the refusal travel back
    // and the notice open.
    app.Settle(20);
    auto* notice = app.db().NotificationPopup.Get();
    ASSERT_TRUE(notice != nullptr && notice->activeInHierarchy());
    // rfind with position 0 matches at the very start or not at all, so this is a "starts with"
    // check. The text after the localized prefix may vary.
    EXPECT_EQ(notice->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text().rfind(
                  LocalizationManger::Localize("error_occured"), 0),
              0u);
    ASSERT_TRUE(app.ui.Click("Canvas/NotificationPopup/Card/OkButton"));
    EXPECT_FALSE(notice->activeInHierarchy());
    EXPECT_TRUE(board->gameObject()->activeInHierarchy());
    EXPECT_EQ(image->sprite(), shown);
    EXPECT_EQ(ZeltorLib::Store().resource.user_hifive, before);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), EndGameApp::kScene);
}

}  // namespace

namespace {

// The heading praises a score and cheers on a round that scored nothing, in each language.
TEST(LeaderboardPopup, TheHeadingPraisesOnlyARoundThatScored) {
    struct Case {
        int score;
        const char* key;
    };
    // Zero comes back after 40 to show that the heading changes in both directions and does not
    // stay on praise.
    const Case cases[] = {{0, "leaderboard_keep_trying"}, {40, "leaderboard_game_complete"}, {0, "leaderboard_keep_trying"}};
    EndGameApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.Play(true, ResourceOfGame(app, 3, 0)));
    engine::Ref<LeaderboardPopup> board(Board(app));
    for (const char* language : {"en", "es"}) {
        LocalizationManger::instance()->ChangeLanguage(language);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(c.score));
            ZeltorLib::Instance().ShowLeaderboard(Score(c.score), [] {}, [] {});
            app.h.StepFrames(2);
            EXPECT_EQ(board->completeHeaderText->text(), EndGameApp::Localized(c.key));
            EXPECT_EQ(board->finalScoreText->text(), std::to_string(c.score));
        }
    }
    // If both keys had the same text, the checks above could not tell them apart. The comparison
    // runs in Spanish, the last language of the loop.
    EXPECT_NE(EndGameApp::Localized("leaderboard_keep_trying"), EndGameApp::Localized("leaderboard_game_complete"));
    // The language sits in a shared instance, so it is put back to English for whatever runs next.
    LocalizationManger::instance()->ChangeLanguage("en");
}

}  // namespace
