// The keys go to what is in front, in the screen UI against the stand-in service: with a
// drawer or a popup open, Escape closes it, Tab goes round its own controls only and
// Return presses its button, never one of the screen or the panel behind it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/key_code.h"
#include "engine/ui/event_system.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/accounts/screens/user_profile_drawer.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/games/peekaroo/peekaroo_game_controller.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "tests/src/classroom/classroom_screens_road.h"

namespace {

using engine::input::KeyCode;
using ZeltorKorvo::Peekaroo::GameStates;
using ZeltorKorvo::Peekaroo::PeekarooGameController;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

// Follows a parent and a guest through the screen UI and checks, after each key, what the event
// system has selected and which panels are still active. The parent tests open her drawer with
// ParentsDrawerOpen, send keys through Key and read the result directly or through
// ParentStaysOnHerClass. The guest tests play a whole round in GuestEndsAPeekarooRound to get the
// sign-up notice over the scores, then replay one row of keys. The opening helpers use ASSERT,
// which only leaves the helper itself, so the tests call them inside ASSERT_NO_FATAL_FAILURE to
// stop as well.
class KeysInFrontRoad : public zeltor_test::ClassroomScreensRoad {
protected:
    // A key pressed once nothing is loading (the spinner in front would take it).
    void Key(KeyCode key) {
        // Not fatal: if the spinner never goes, the failure is recorded and the key is still
        // pressed.
        EXPECT_TRUE(WaitFor([] { return SpinnerHidden(); }));
        Ui().PressKey(key);
        // Gives the press time to take effect, so that callers can read the selection straight
        // after Key returns.
        Settle(2);
    }

    // Null both without an event system and with nothing selected, so the tests assert on it
    // before reading its name.
    static engine::GameObject* Selected() {
        engine::ui::EventSystem* events = engine::ui::EventSystem::current();
        return events != nullptr ? events->currentSelectedGameObject() : nullptr;
    }

    // Walks up the parents from the object until it meets root. The root counts as below itself,
    // and a null object gives false; root itself must not be null when there is an object to walk
    // from.
    static bool Below(engine::GameObject* object, engine::GameObject* root) {
        for (engine::Transform* t = object != nullptr ? object->transform() : nullptr; t != nullptr; t = t->parent()) {
            if (t == root->transform()) return true;
        }
        return false;
    }

    // The lookup has to find the drawer when it is closed too, since ParentStaysOnHerClass reads
    // activeSelf through the result without a null check.
    static UI::Widgets::UserProfileDrawer* Drawer() {
        return engine::Object::FindObjectOfType<UI::Widgets::UserProfileDrawer>(true);
    }

    // The parent on her children's class, her drawer open over it.
    void ParentsDrawerOpen() {
        SignIn("parent");
        ASSERT_TRUE(Lands(ClassroomScreenName::ClassroomDetails));
        ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
        Settle(30);
        ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/TopBar/UserProfileWidget"));
        ASSERT_TRUE(Drawer()->gameObject()->activeSelf());
        // A filled-in name shows that the drawer has its user data, not only that it is visible.
        ASSERT_FALSE(Drawer()->nameDisplay->text().empty());
    }

    // Still signed in, on her class, with the drawer closed.
    void ParentStaysOnHerClass() {
        // Longer than the pause in Key, so that a sign-out or a change of screen started by a
        // stray press has time to show before the checks.
        Settle(60);
        EXPECT_FALSE(Drawer()->gameObject()->activeSelf());
        EXPECT_TRUE(Shows(ClassroomScreenName::ClassroomDetails));
        // The user in memory and the stored one are checked apart, so a sign-out that cleared just
        // one of them would still fail here.
        EXPECT_TRUE(ZeltorKorvo::ZeltorLib::User().HasData());
        EXPECT_FALSE(App::reference->persistance->GetUser().name.empty());
    }

    // Null when the object is missing or has no such component, as can be the case outside the
    // game's scene.
    static PeekarooGameController* Peekaroo() {
        auto* object = engine::GameObject::Find("GameController");
        return object != nullptr ? object->GetComponent<PeekarooGameController>() : nullptr;
    }

    // Idle also stands for "no controller" and "no state yet", so waiting for Idle would prove
    // nothing; the callers wait for Gameplay and Finish.
    static GameStates PeekarooState() {
        auto* game = Peekaroo();
        return game != nullptr ? game->state().value_or(GameStates::Idle) : GameStates::Idle;
    }

    // Asks for the whole chain of parents: an active button under a hidden panel counts as not
    // active. A missing object gives false as well.
    static bool ActiveAt(const std::string& path) {
        auto* object = Find(path);
        return object != nullptr && object->activeInHierarchy();
    }

    // The guest plays a Peekaroo resource from the game picker to its end, every word guessed
    // by the Up arrow, and goes on to the scores: the sign-up notice is over them.
    void GuestEndsAPeekarooRound() {
        ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
        ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
        ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Peekaroo"));
        ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
        auto* list = manager->GetScreen<ResourceListScreen>();
        // The list has to hold a row before front() is called on it, and the spinner has to be
        // gone so that it does not take the click.
        ASSERT_TRUE(WaitFor([&] { return !list->zeltorPooledScroll->activeElements().empty() && SpinnerHidden(); }));
        Ui().ClickAt(Ui().CenterOf(list->zeltorPooledScroll->activeElements().front()->playButton.Get()));
        ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == PeekarooGameController::kSceneName &&
                                        ActiveAt("Canvas/StartPanel/PlayButton"); },
                            3000));
        Settle(10);
        Ui().SetAcceleration(engine::Vector3(0.0f, -1.0f, 0.0f));
        ASSERT_TRUE(Ui().Click("Canvas/StartPanel/PlayButton"));
        ASSERT_TRUE(WaitFor([] { return PeekarooState() == GameStates::Gameplay; }, 1200));
        // One Up arrow for each word, then a wait until the game takes the next guess or is over.
        // The cap of 40 stops a game that never finishes; the wait's own result is ignored because
        // the assertion on Finish after the loop catches that.
        for (int i = 0; i < 40 && PeekarooState() != GameStates::Finish; ++i) {
            Key(KeyCode::UpArrow);
            WaitFor([] { return PeekarooState() == GameStates::Gameplay || PeekarooState() == GameStates::Finish; }, 120);
        }
        ASSERT_EQ(PeekarooState(), GameStates::Finish);
        ASSERT_TRUE(WaitFor([] { return ActiveAt("Canvas/EndPanel/ContinueButton"); }, 1200));
        ASSERT_TRUE(Ui().Click("Canvas/EndPanel/ContinueButton"));
        ASSERT_TRUE(WaitFor([] { return ActiveAt("Canvas/GuestPopup/Card/CloseButton"); }, 600));
        ASSERT_TRUE(ActiveAt("Canvas/LeaderboardPopup"));
        // The way back to the word list is drawn in the margin beside the scores.
        ASSERT_TRUE(ActiveAt("Canvas/ViewWordsButton"));
        Settle(10);
    }
};

TEST_F(KeysInFrontRoad, EscapeClosesTheParentsDrawerAndLeavesHerSignedInOnHerClass) {
    ASSERT_NO_FATAL_FAILURE(ParentsDrawerOpen());
    Key(KeyCode::Escape);
    ParentStaysOnHerClass();
}

TEST_F(KeysInFrontRoad, TabGoesRoundTheDrawersOwnControlsAndReturnPressesTheSelectedOne) {
    ASSERT_NO_FATAL_FAILURE(ParentsDrawerOpen());
    engine::GameObject* drawer = Drawer()->gameObject();
    std::vector<std::string> seen;
    // Tabs until the close button is selected, at most 12 times, and checks at each stop that the
    // selection is still inside the drawer.
    for (int i = 0; i < 12 && (Selected() == nullptr || Selected()->name != "CloseButton"); ++i) {
        SCOPED_TRACE(i);
        Key(KeyCode::Tab);
        ASSERT_NE(Selected(), nullptr);
        EXPECT_TRUE(Below(Selected(), drawer)) << Selected()->name;
        seen.push_back(Selected()->name);
    }
    ASSERT_NE(Selected(), nullptr);
    ASSERT_EQ(Selected()->name, "CloseButton");
    // Shift+Tab goes the other way round, still inside.
    Ui().input().KeyDown(KeyCode::LeftShift);
    // Shift is held through the raw input because Key presses a single key. It must be up again
    // before the next Tab, or that one would go backwards too.
    Key(KeyCode::Tab);
    Ui().input().KeyUp(KeyCode::LeftShift);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_TRUE(Below(Selected(), drawer)) << Selected()->name;
    EXPECT_NE(Selected()->name, "CloseButton");
    // One step back and one step forward must end on the same control, which shows that both
    // directions use the same order.
    Key(KeyCode::Tab);
    ASSERT_EQ(Selected()->name, "CloseButton");
    EXPECT_TRUE(Drawer()->gameObject()->activeSelf()) << "Tab alone presses nothing";
    // The close button is selected now, so the drawer closing is the proof that Return pressed the
    // selection.
    Key(KeyCode::Return);
    ParentStaysOnHerClass();
}

TEST_F(KeysInFrontRoad, ReturnWithTheDrawerOpenPressesNothingOfTheClassBehindIt) {
    ASSERT_NO_FATAL_FAILURE(ParentsDrawerOpen());
    // No Tab comes first, so no control of the drawer has been picked by key when Return arrives.
    Key(KeyCode::Return);
    Settle(60);
    EXPECT_TRUE(Drawer()->gameObject()->activeSelf());
    EXPECT_TRUE(Shows(ClassroomScreenName::ClassroomDetails));
    EXPECT_TRUE(ZeltorKorvo::ZeltorLib::User().HasData());
}

// What the guest presses on the sign-up notice over the scores.
struct NoticeKeys {
    const char* name;
    std::vector<KeyCode> keys;
};

// GoogleTest finds this by argument lookup and prints the row's name in its messages instead of
// the raw bytes.
void PrintTo(const NoticeKeys& keys, std::ostream* os) { *os << keys.name; }

// Adds only the parameter interface: the base fixture is already a test class, and TestWithParam
// would bring in a second one.
class GuestNoticeKeys : public KeysInFrontRoad, public ::testing::WithParamInterface<NoticeKeys> {};

TEST_P(GuestNoticeKeys, TheKeysCloseTheNoticeAndLeaveTheScoresAsTheyAre) {
    // Registered before the round, so that it is in place whichever step writes the line.
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ASSERT_NO_FATAL_FAILURE(GuestEndsAPeekarooRound());
    // Kept across the key presses and read again at the end, so closing the notice has to hide it
    // and not destroy it.
    engine::GameObject* notice = Find("Canvas/GuestPopup");
    // After a Tab the selection is checked at once; the other keys are judged by the end state.
    // With Tab, Tab, Return the selection is checked twice, and Return must then close the notice
    // from the second stop.
    for (KeyCode key : GetParam().keys) {
        if (key == KeyCode::Tab) {
            Key(key);
            ASSERT_NE(Selected(), nullptr);
            EXPECT_TRUE(Below(Selected(), notice)) << Selected()->name << " behind the notice has the keyboard";
            continue;
        }
        Key(key);
    }
    Settle(30);
    EXPECT_FALSE(notice->activeSelf()) << "the notice is still open";
    EXPECT_TRUE(ActiveAt("Canvas/LeaderboardPopup")) << "a key reached the panel behind the notice";
    // The word list is where the button beside the scores leads, so seeing it would mean that a
    // key had pressed that button.
    EXPECT_FALSE(ActiveAt("Canvas/EndPanel/WordList"));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), PeekarooGameController::kSceneName);
}

// The row names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Keys, GuestNoticeKeys,
                         ::testing::Values(NoticeKeys{"Return", {KeyCode::Return}},
                                           NoticeKeys{"TabThenReturn", {KeyCode::Tab, KeyCode::Return}},
                                           NoticeKeys{"TabTwiceThenReturn", {KeyCode::Tab, KeyCode::Tab, KeyCode::Return}},
                                           NoticeKeys{"Escape", {KeyCode::Escape}}),
                         [](const ::testing::TestParamInfo<NoticeKeys>& p) { return std::string(p.param.name); });

}  // namespace
