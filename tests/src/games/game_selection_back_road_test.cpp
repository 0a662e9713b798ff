// The game picker's Back in the screen UI against the stand-in service: a guest's goes out
// to the start screen, by which the guest came in, never into the last list opened; and
// nobody's goes into Tickrush's question.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/key_code.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/data/i_persistance.h"
#include "src/games/shell/screens/game_selection_screen.h"
#include "src/ui/confirmation_popup.h"
#include "tests/src/classroom/classroom_screens_road.h"

namespace {

using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::GameSelectionScreen;

class GameSelectionBackRoad : public zeltor_test::ClassroomScreensRoad {
protected:
    GameSelectionScreen* Picker() const { return Screen<GameSelectionScreen>(); }

    bool QuestionShown() const {
        auto* question = Picker()->comfirmPopup.Get();
        return question != nullptr && question->Popup && question->Popup->activeInHierarchy();
    }

    void GuestOnPicker() {
        ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
        ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
        Settle(10);
    }

    void BackLandsOnTheStartScreen() {
        ASSERT_TRUE(Picker()->backButton->gameObject()->activeInHierarchy());
        ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/BackButton"));
        EXPECT_TRUE(Lands(AccountScreenName::Start))
            << "on " << (manager->GetCurrentScreen() ? manager->GetCurrentScreen()->gameObject()->name : "none");
        Settle(30);
        EXPECT_FALSE(QuestionShown());
        EXPECT_TRUE(Shows(AccountScreenName::Start));
    }
};

TEST_F(GameSelectionBackRoad, TheGuestGoesBackToTheStartScreen) {
    ASSERT_NO_FATAL_FAILURE(GuestOnPicker());
    ASSERT_NO_FATAL_FAILURE(BackLandsOnTheStartScreen());
}

TEST_F(GameSelectionBackRoad, TheGuestBackFromAListAndThenFromThePickerReachesTheStartScreen) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ASSERT_NO_FATAL_FAILURE(GuestOnPicker());
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Kartlane"));
    ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/BackButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    ASSERT_NO_FATAL_FAILURE(BackLandsOnTheStartScreen());
    // And Play as guest again leads to the picker, whose Back is the start screen still.
    ASSERT_NO_FATAL_FAILURE(GuestOnPicker());
    ASSERT_NO_FATAL_FAILURE(BackLandsOnTheStartScreen());
}

TEST_F(GameSelectionBackRoad, AfterTickrushIsDeclinedTheGuestsBackAsksNothingAndReachesTheStartScreen) {
    ASSERT_NO_FATAL_FAILURE(GuestOnPicker());
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Tickrush"));
    ASSERT_TRUE(WaitFor([this] { return QuestionShown(); }));
    EXPECT_EQ(Picker()->comfirmPopup->popupTitle->text(), "Opening Tickrush");
    ASSERT_TRUE(Ui().Click("Canvas/ConfirmationPopup/Panel/Card/NoButton"));
    ASSERT_TRUE(WaitFor([this] { return !QuestionShown(); }));
    EXPECT_EQ(App::reference->persistance->GetSavedGame(), GameID::tickrush);
    ASSERT_NO_FATAL_FAILURE(BackLandsOnTheStartScreen());
}

TEST_F(GameSelectionBackRoad, EscapeOnTheGuestsPickerGoesWhereBackGoes) {
    ASSERT_NO_FATAL_FAILURE(GuestOnPicker());
    Ui().PressKey(engine::input::KeyCode::Escape);
    EXPECT_TRUE(Lands(AccountScreenName::Start));
    Settle(30);
    EXPECT_FALSE(QuestionShown());
}

// Anyone but a guest goes back to the list of the saved game, and never into Tickrush's
// question: Tickrush has no list, so with it saved the picker offers no Back.
TEST_F(GameSelectionBackRoad, TheStudentsBackNeverAsksAboutTickrushAndOpensTheSavedGamesList) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    SignIn("student");
    ASSERT_TRUE(WaitFor([&] { return Shows(AccountScreenName::GradeSelect) || Shows(AccountScreenName::GameSelection); },
                        2000));
    if (Shows(AccountScreenName::GradeSelect)) {
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/Grade1"));
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/ContinueButton"));
    }
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Tickrush"));
    ASSERT_TRUE(WaitFor([this] { return QuestionShown(); }));
    ASSERT_TRUE(Ui().Click("Canvas/ConfirmationPopup/Panel/Card/NoButton"));
    ASSERT_TRUE(WaitFor([this] { return !QuestionShown(); }));
    // To the profile and back: the picker opens again with Tickrush saved.
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/UserProfileWidget"));
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/EditButton"));
    ASSERT_TRUE(Lands(AccountScreenName::EditUser));
    ASSERT_TRUE(Ui().Click("Canvas/EditUserScreen/BackButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    Settle(30);
    EXPECT_FALSE(Picker()->backButton->gameObject()->activeInHierarchy());
    Ui().PressKey(engine::input::KeyCode::Escape);
    Settle(60);
    EXPECT_FALSE(QuestionShown());
    EXPECT_TRUE(Shows(AccountScreenName::GameSelection));
    // A game with a list: Back from the picker opens that list again.
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Noosle"));
    ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/BackButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    ASSERT_TRUE(Picker()->backButton->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/BackButton"));
    EXPECT_TRUE(Lands(AccountScreenName::ResourceList));
    EXPECT_EQ(App::reference->persistance->GetSavedGame(), GameID::noosle);
}

}  // namespace
