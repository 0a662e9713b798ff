// A guest on the screen UI: "Try as guest" signs in with the guest account, and every
// resource game lists the service's resources and plays one of them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_manager.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "tests/src/classroom/classroom_screens_road.h"

namespace {

using ZeltorKorvoGames::UI::Screens::ResourceCard;
using ZeltorKorvoGames::UI::Screens::ResourceDetailScreen;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

// One row of the table at the end of the file. The button text does double duty: it is the last
// part of the picker button's path and also the suffix of the test's name, so it must be unique
// and hold only characters gtest accepts in a name.
struct GuestGame {
    const char* button;
    const char* scene;
    // Whether the scene asks for the resource as it opens (Wobbler's title waits for Play).
    bool fetchesAtOnce = true;
};

// gtest finds this through the argument's namespace, so it has to stay beside GuestGame. Without
// it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const GuestGame& game, std::ostream* os) { *os << game.button; }

// The base brings the gtest fixture itself, so only the parameter interface is added here for
// TEST_P and GetParam.
class GuestScreenRoadTest : public zeltor_test::ClassroomScreensRoad,
                            public ::testing::WithParamInterface<GuestGame> {};

TEST_P(GuestScreenRoadTest, TheGuestListsAndPlaysTheGamesResources) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    const GuestGame game = GetParam();
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    ASSERT_TRUE(ZeltorKorvo::ZeltorLib::User().isGuest());
    ASSERT_TRUE(Ui().Click(std::string("Canvas/GameSelectionScreen/ButtonsParent/") + game.button));
    ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
    auto* list = manager->GetScreen<ResourceListScreen>();
    // Both conditions matter: front() below is undefined on an empty container, and a spinner
    // still showing means that loading is not over.
    ASSERT_TRUE(WaitFor([&] { return !list->zeltorPooledScroll->activeElements().empty() && SpinnerHidden(); }))
        << MessageBody();
    EXPECT_FALSE(list->listMessage->gameObject()->activeInHierarchy());
    // Making a resource needs an account.
    EXPECT_FALSE(list->createNewResourceButton->activeInHierarchy());
    ResourceCard* card = list->zeltorPooledScroll->activeElements().front();
    // Copied out before the click, because the scene changes after it and the later checks need
    // only the number, not the card.
    const int id = card->resource.id;
    ASSERT_GT(id, 0);
    // A baseline, so that requests made before the click do not count as the game's own. The
    // closing slash keeps id 1 from being taken for id 12.
    const int fetched = RequestsTo("api/resources_info/" + std::to_string(id) + "/");
    Ui().ClickAt(Ui().CenterOf(card->playButton.Get()));
    ASSERT_TRUE(WaitFor([&] { return engine::SceneManager::activeSceneName() == game.scene; }, 2000));
    EXPECT_EQ(ZeltorKorvo::ZeltorLib::Store().GetResourceID(), id);
    // The game fetches its resource with the guest's session and stays: no refusal sends
    // the guest back to the start.
    if (game.fetchesAtOnce) {
        // Strictly more than the baseline: with 0 requests before the click, the first one makes 1
        // > 0 and ends the wait.
        ASSERT_TRUE(WaitFor([&] { return RequestsTo("api/resources_info/" + std::to_string(id) + "/") > fetched; }, 2000));
    }
    // Leaves time for a late refusal to change the scene; checked at once, the scene name could
    // pass too early. For a row that skips the wait above, this is the only pause before the
    // checks.
    Settle(60);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), game.scene);
    EXPECT_TRUE(ZeltorKorvo::ZeltorLib::User().isGuest());
    // Here the count is asked for a status instead of a path, and no baseline is taken off, so a
    // refusal at any earlier step of the test fails it too.
    EXPECT_EQ(RequestsTo(" 403"), 0);
}

// Kept apart from the parameterised fixture so that its tests run once each, through Quizmore, and
// not once per game.
class GuestDetailRoadTest : public zeltor_test::ClassroomScreensRoad {};

// The guest's detail offers no assignment, and a high five asks the service nothing.
TEST_F(GuestDetailRoadTest, TheGuestIsNotOfferedWhatNeedsAnAccount) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Quizmore"));
    ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
    auto* list = manager->GetScreen<ResourceListScreen>();
    ASSERT_TRUE(WaitFor([&] { return !list->zeltorPooledScroll->activeElements().empty() && SpinnerHidden(); }));
    ResourceCard* card = list->zeltorPooledScroll->activeElements().front();
    // The title opens the detail, while the card's play button would start the game.
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    auto* detail = list->resourceDetailScreen.Get();
    ASSERT_TRUE(WaitFor([&] { return detail->gameObject()->activeInHierarchy(); }));
    EXPECT_TRUE(detail->user.isGuest);
    EXPECT_FALSE(detail->assignButton->gameObject()->activeInHierarchy());
    const int before = RequestsTo("api/hifive/");
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/Hi5Button"));
    // Gives a request time to go out; compared right after the click, the count could match merely
    // because nothing had been sent yet.
    Settle(30);
    EXPECT_EQ(RequestsTo("api/hifive/"), before);
}

// Closing the detail plays its way out: it fades and sinks while the list comes back, and
// goes once that is over; opened again, it is in full view at once.
TEST_F(GuestDetailRoadTest, ClosingTheDetailFadesItOutBeforeItGoes) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Quizmore"));
    ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
    auto* list = manager->GetScreen<ResourceListScreen>();
    ASSERT_TRUE(WaitFor([&] { return !list->zeltorPooledScroll->activeElements().empty() && SpinnerHidden(); }));
    auto* detail = list->resourceDetailScreen.Get();
    auto* group = detail->gameObject()->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    auto* rect = engine::ui::RectTransform::Cast(detail->transform());
    // Read before the detail is first opened, and used as the resting height in both rounds.
    const float restY = rect->anchoredPosition().y;
    // The second round opens what the first one closed, so a faded alpha or a lowered position
    // left behind by the way out would show up here.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ResourceCard* card = list->zeltorPooledScroll->activeElements().front();
        Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
        ASSERT_TRUE(WaitFor([&] { return detail->gameObject()->activeInHierarchy(); }));
        Settle(2);
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, restY);
        ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/CloseButton"));
        // Halfway through, the alpha needs only to lie between 0.1 and 0.9, which leaves room for
        // the easing curve and for the size of a frame.
        h.StepSeconds(ResourceDetailScreen::kHideSeconds / 2);
        EXPECT_TRUE(detail->gameObject()->activeSelf()) << "gone before its way out was played";
        EXPECT_GT(group->alpha, 0.1f);
        EXPECT_LT(group->alpha, 0.9f);
        EXPECT_LT(rect->anchoredPosition().y, restY);
        // Together with the half already played this makes one and a half times the duration, so
        // the end is passed even if frames do not divide it evenly.
        h.StepSeconds(ResourceDetailScreen::kHideSeconds);
        Settle(2);
        EXPECT_FALSE(detail->gameObject()->activeSelf());
    }
}

// Rows that leave out the third value keep fetchesAtOnce true; Wobbler passes false and skips the
// wait for a new request. The lambda names each test after its button, as in
// EveryResourceGame/GuestScreenRoadTest.TheGuestListsAndPlaysTheGamesResources/Kartlane, so one
// game can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(EveryResourceGame, GuestScreenRoadTest,
                         ::testing::Values(GuestGame{"Kartlane", "Kartlane_Game"}, GuestGame{"Gulpfin", "Gulpfin_Game"},
                                           GuestGame{"Peekaroo", "Peekaroo_Game"}, GuestGame{"Noosle", "Noosle_Game"},
                                           GuestGame{"Burstly", "Burstly_Game"}, GuestGame{"Wobbler", "Wobbler_Title", false},
                                           GuestGame{"Quizmore", "Quizmore_Game"},
                                           GuestGame{"Letterhive", "Letterhive_Game"},
                                           GuestGame{"Scriblet", "Scriblet_Game"}, GuestGame{"Dashlo", "Dashlo_Game"}),
                         [](const ::testing::TestParamInfo<GuestGame>& row) { return std::string(row.param.button); });

}  // namespace
