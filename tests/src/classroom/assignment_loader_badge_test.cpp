/*
 * Drives the assignment badge component of a game button and checks when it sends a request and
 * what count it shows. Apart from the pure table test, a test boots an app, signs in and waits
 * until the sign-in's own assignment requests have arrived, so that later changes of the counter
 * belong to the badge. It then replaces the services in App::reference, builds a button by hand
 * and steps frames. The order matters: the helper that builds the button reads App::reference at
 * that moment, so a service replaced afterwards does not reach an existing badge.
 */
#include "src/classroom/assignment_loader_badge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/rect_transform.h"
#include "src/core/assignment_loader.h"
#include "src/core/assignment_request_manager.h"
#include "src/core/app.h"
#include "src/core/zeltor_lib.h"
#include "src/data/i_persistance.h"
#include "tests/src/fake_persistance.h"
#include "src/data/i_network_service.h"
#include "tests/src/classroom/served_app.h"

namespace {


// Answers with one fixed state and runs the matching callback inside the call itself, so a test
// needs no extra frames for the connection check.
class FixedNetwork : public INetworkService {
public:
    explicit FixedNetwork(bool online) : online_(online) {}
    bool IsOnline() override { return online_; }
    void CheckInternet(std::function<void()> onOnline, std::function<void()> onOffline) override {
        // Both operands are lvalues of one type, so this binds to the chosen parameter without
        // copying it; an empty callback is skipped.
        auto& run = online_ ? onOnline : onOffline;
        if (run) run();
    }

private:
    bool online_;
};

// A game button's badge as a screen builds it: the count inside the badge object, the
// spinner beside it, the game's name on the button; made with the registry's entries as
// they are now and the hub's user.
AssignmentLoaderBadge* MakeBadge(const std::string& name) {
    auto* button = engine::GameObject::Create<engine::ui::RectTransform>("GameButton");
    auto* badge = button->AddComponent<AssignmentLoaderBadge>();
    // These fields are filled after AddComponent returns and before the next frame step. A test
    // below relies on that gap to clear them again before the badge runs.
    badge->persistance = App::reference->persistance;
    badge->networkService = App::reference->networkService;
    badge->user = &ZeltorKorvo::ZeltorLib::User();
    auto* mark = engine::GameObject::Create<engine::ui::RectTransform>("Badge", button->transform());
    badge->badge = mark;
    badge->assignmentBadge = engine::GameObject::Create<engine::ui::RectTransform>("Count", mark->transform())
                                 ->AddComponent<engine::ui::Text>();
    badge->spinner = engine::GameObject::Create<engine::ui::RectTransform>("Spinner", button->transform());
    // Spinner and mark start switched off, so finding the mark on later means the badge itself
    // switched it on.
    badge->spinner->SetActive(false);
    mark->SetActive(false);
    auto* label = engine::GameObject::Create<engine::ui::RectTransform>("Name", button->transform())
                      ->AddComponent<engine::ui::Text>();
    // The label is the one thing that differs between badges of different games, so the game is
    // recognised from this text.
    label->SetText(name);
    badge->gameName = label;
    return badge;
}

// Follows a name to its id and on to the server's id, for example Kartlane to 1 to 16.
TEST(AssignmentLoaderBadge, GameNamesAndServerIdsFollowTheScreenGameTable) {
    struct Case {
        const char* name;
        int id;
        int server;
    };
    // Letter case and spaces do not matter, as " quiz more " gives 7, but spelling does:
    // "Scriblet" with one b gives 0. Id 0, the result for an unknown or empty name, maps to server
    // id 10.
    const Case cases[] = {
        {"Kartlane", 1, 16},    {"Gulpfin", 2, 1},     {"Peekaroo", 3, 12},    {"Noosle", 4, 2},
        {"Burstly", 5, 6},      {"Wobbler", 6, 13},    {" quiz more ", 7, 3},  {"LETTERHIVE", 8, 15},
        {"Scribblet", 9, 4},    {"Dashlo", 10, 14},    {"Tickrush", 11, 11},   {"Scriblet", 0, 10},
        {"", 0, 10},            {"Pennyvale", 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AssignmentLoaderBadge::GameIdByName(c.name), c.id);
        EXPECT_EQ(AssignmentLoaderBadge::ServerGameId(c.id), c.server);
    }
    // Ids just past either end of the table, 12 and -1, get the same 10 as id 0.
    EXPECT_EQ(AssignmentLoaderBadge::ServerGameId(12), 10);
    EXPECT_EQ(AssignmentLoaderBadge::ServerGameId(-1), 10);
}

TEST(AssignmentLoaderBadge, OnlyAnOnlineStudentsBadgeAsksAndShowsItsGamesCount) {
    struct Case {
        const char* what;
        const char* userType;
        bool online;
        const char* game;
        bool stays;         // the badge's object stays on
        int requests;       // sent for this badge
        // "0" and nullptr are different outcomes: "0" means a reply came and was written though
        // the mark stays hidden, nullptr means no reply was due and the text is still empty.
        const char* shown;  // count text once the reply is in (nullptr: untouched)
        bool badgeOn;
    };
    // The last two rows switch their object off and still send one request, whose reply fills in
    // the text; a teacher's or parent's badge goes off without asking.
    const Case cases[] = {
        {"student with one open Quizmore assignment", "student", true, "Quizmore", true, 1, "1", true},
        {"student without Dashlo assignments", "student", true, "Dashlo", true, 1, "0", false},
        {"student offline", "student", false, "Quizmore", true, 0, nullptr, false},
        {"teacher", "teacher", true, "Quizmore", false, 0, nullptr, false},
        {"parent", "parent", true, "Noosle", false, 0, nullptr, false},
        {"Tickrush's button", "student", true, "Tickrush", false, 1, "0", false},
        {"a name of no game", "student", true, "Pennyvale", false, 1, "0", false},
    };
    // One signed-in app for all cases: each badge is a new button of the menu scene.
    zeltor_test::ClassroomApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.SignIn("student"));
    ASSERT_TRUE(app.WaitFor([&] { return app.AssignmentRequests() == 20; }));
    ASSERT_NE(App::reference, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the stored user type changes from case to case; the account signed in stays the
        // student's.
        App::reference->persistance = std::make_shared<FakePersistance>(c.userType);
        App::reference->networkService = std::make_shared<FixedNetwork>(c.online);
        // The counter runs on across cases, so each compares with its own start: the first goes
        // from 20 to 21, the second from 21 to 22.
        const int before = app.AssignmentRequests();
        AssignmentLoaderBadge* badge = MakeBadge(c.game);
        // Tells whether the component still exists after the frames below, before the raw pointer
        // is read again.
        engine::Ref<AssignmentLoaderBadge> ref(badge);
        app.h.StepFrame();
        EXPECT_EQ(badge->gameObject()->activeSelf(), c.stays);
        if (c.requests > 0) {
            ASSERT_TRUE(app.WaitFor([&] { return app.AssignmentRequests() == before + c.requests; }));
        }
        // The wait above ends at the first match, so these frames give a surplus request time to
        // show up. For cases that expect none, they are the whole chance for one to appear.
        app.h.StepFrames(5);
        EXPECT_EQ(app.AssignmentRequests(), before + c.requests);
        ASSERT_TRUE(ref);
        if (c.shown != nullptr) {
            EXPECT_TRUE(app.WaitFor([&] { return badge->assignmentBadge->text() == c.shown; }));
            EXPECT_FALSE(badge->spinner->activeSelf());
        } else {
            EXPECT_EQ(badge->assignmentBadge->text(), "");
        }
        EXPECT_EQ(badge->badge->activeSelf(), c.badgeOn);
    }
}

TEST(AssignmentLoaderBadge, EveryRefreshMarksAllGamesForReloadAndCleaningHidesTheCount) {
    zeltor_test::ClassroomApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.SignIn("student"));
    ASSERT_TRUE(app.WaitFor([&] { return app.AssignmentRequests() == 20; }));
    App::reference->persistance = std::make_shared<FakePersistance>("student");
    App::reference->networkService = std::make_shared<FixedNetwork>(true);
    AssignmentLoaderBadge* badge = MakeBadge("Noosle");
    ASSERT_TRUE(app.WaitFor([&] { return badge->assignmentBadge->text() == "1"; }));
    EXPECT_TRUE(badge->badge->activeSelf());
    // Within the window all the same: the badge does not wait for it.
    app.AssignAnother(2);
    badge->Refresh();
    // Read straight after Refresh with no frame in between: the badge's own game is already
    // unmarked, while the other entries wait for a reload.
    for (const auto& entry : AssignmentRequestManager::instance().loaderDict()) {
        EXPECT_EQ(entry.second->needRefresh, entry.first != APIGameIDs::noosle) << ToString(entry.first);
    }
    ASSERT_TRUE(app.WaitFor([&] { return badge->assignmentBadge->text() == "2"; }));
    // The badge can show before every request of the refresh has reached the service.
    ASSERT_TRUE(app.WaitFor([&] { return app.AssignmentRequests() >= 22; }));
    // Twenty requests from sign-in, one for the new badge and one for its refresh make 22. The
    // wait accepts more, so the exact check follows once things have settled; it also shows that
    // marking the other games sends nothing by itself.
    app.Settle();
    EXPECT_EQ(app.AssignmentRequests(), 22);
    badge->CleanBadged();
    EXPECT_FALSE(badge->badge->activeSelf());
    EXPECT_EQ(badge->assignmentBadge->text(), "");
}

// A badge made without the registry's entries (a button built outside the menu) knows
// no signed-in student: it switches itself off and asks nothing.
TEST(AssignmentLoaderBadge, ABadgeMadeWithoutTheRegistrysEntriesSwitchesItselfOffAndSendsNothing) {
    zeltor_test::ClassroomApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.SignIn("student"));
    ASSERT_TRUE(app.WaitFor([&] { return app.AssignmentRequests() == 20; }));
    AssignmentLoaderBadge* badge = MakeBadge("Quizmore");
    // Cleared before the first frame step, so the badge starts without them.
    badge->persistance.reset();
    badge->networkService.reset();
    badge->user = nullptr;
    app.h.StepFrames(5);
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    EXPECT_EQ(app.AssignmentRequests(), 20);
    // Asked to refresh all the same, it sends nothing.
    badge->Refresh();
    // The object is already inactive here, so this covers a direct call on a badge that has
    // switched itself off.
    app.h.StepFrames(5);
    EXPECT_EQ(app.AssignmentRequests(), 20);
    EXPECT_EQ(badge->assignmentBadge->text(), "");
}

TEST(AssignmentLoaderBadge, TheGuestsBadgeSendsNothing) {
    zeltor_test::ClassroomApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.SignInAsGuest());
    ASSERT_TRUE(app.WaitFor([&] { return app.AssignmentRequests() == 10; }));
    // Stored type and connection equal those of the student case that does send a request, so the
    // signed-in guest is what keeps this badge silent.
    App::reference->persistance = std::make_shared<FakePersistance>("student");
    App::reference->networkService = std::make_shared<FixedNetwork>(true);
    AssignmentLoaderBadge* badge = MakeBadge("Quizmore");
    app.h.StepFrames(5);
    EXPECT_EQ(app.AssignmentRequests(), 10);
    EXPECT_FALSE(badge->badge->activeSelf());
    EXPECT_FALSE(badge->spinner->activeSelf());
}

}  // namespace
