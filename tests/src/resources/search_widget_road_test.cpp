// The resource list's search bar in the built menu scene, by clicks: the game dropdown's
// Tickrush question, a game with open assignments, the shortcuts and their badge, and the
// category names after a language change.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/core/app.h"
#include "src/core/localization_manger.h"
#include "src/classroom/screens/per_student_assignmet_detail.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "service/database.h"
#include "src/core/assignment_request_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/search_widget.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/custom_dropdown.h"
#include "src/ui/popups.h"
#include "tests/src/classroom/classroom_screens_road.h"

namespace {

using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;
using ZeltorKorvoGames::UI::Screens::SearchFilterBy;
using ZeltorKorvoGames::UI::Screens::SearchWidget;

// Each test appends a child name, as in kBar + "/GameDropdown". The uses wrap it in std::string
// first, because two plain character pointers cannot be joined with +.
constexpr const char* kBar = "Canvas/ResourceList/SearchWidget";

// A test starts with GuestOnList or StudentOnList, which walk the real screens until the list is
// loaded, then clicks through Ui() and waits for the presenter's filter to change. Filter, widgets
// and request counts are read directly, so clicks are checked against state and not only against
// what is drawn.
class SearchWidgetRoadTest : public zeltor_test::ClassroomScreensRoad {
protected:
    // Looked up again on each call instead of being kept. Bar() goes through it with no null
    // check, so both are for use once the manager holds the list screen.
    ResourceListScreen* List() { return manager->GetScreen<ResourceListScreen>(); }
    SearchWidget* Bar() { return List()->searchWidget.Get(); }

    // The order matters: the presenter is asked only when the list is the shown screen and the
    // spinner is gone. A true result also means the filter has a value, so callers may use
    // GetFilter()-> straight after waiting on it.
    bool ListSettled() {
        return Shows(AccountScreenName::ResourceList) && SpinnerHidden() && List()->presenter()->GetFilter().has_value();
    }

    // The guest's way to a game's list from the start screen.
    void GuestOnList(const std::string& game) {
        // A failed ASSERT returns from this helper alone, not from the test. Callers therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on with the wrong screen.
        ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
        ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
        ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/" + game));
        ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
        // Rows are required as well, so this suits only a game that has at least one resource for
        // a guest.
        ASSERT_TRUE(WaitFor([this] { return ListSettled() && !List()->zeltorPooledScroll->data().empty(); }));
    }

    // The seeded student's way to a game's list, by the login and grade screens.
    void StudentOnList(const std::string& game) {
        ASSERT_NO_FATAL_FAILURE(SignIn("student"));
        ASSERT_TRUE(Lands(AccountScreenName::GradeSelect));
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/Grade1"));
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/ContinueButton"));
        ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
        ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/" + game));
        ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
        // Unlike GuestOnList, an empty list is accepted here. A test that needs a card has to wait
        // for it itself.
        ASSERT_TRUE(WaitFor([this] { return ListSettled(); }));
    }

    // Opens the game dropdown and taps the row of the game.
    void ChooseGame(GameID game) {
        // -1 stands for a game that is not in gameList, and the assertion below stops on it. The
        // index found is also taken as the row number in the opened dropdown, so the two must keep
        // the same order.
        int row = -1;
        for (std::size_t i = 0; i < Bar()->gameList.size(); ++i) {
            if (Bar()->gameList[i].id == game) row = static_cast<int>(i);
        }
        ASSERT_GE(row, 0);
        ASSERT_TRUE(Ui().Click(std::string(kBar) + "/GameDropdown"));
        // The opened list hangs under the Canvas, not under the dropdown that was clicked. There
        // is no wait here, so it has to exist by the time Click returns.
        engine::GameObject* content = Find("Canvas/Dropdown List/Content");
        ASSERT_NE(content, nullptr);
        // The row's name holds its text, mark-up and all, so it is looked for by number.
        const std::string prefix = "Item " + std::to_string(row) + ":";
        engine::GameObject* item = nullptr;
        for (int i = 0; i < content->transform()->childCount(); ++i) {
            engine::GameObject* child = content->transform()->GetChild(i)->gameObject();
            // rfind with position 0 matches at the start of the name only. The colon closes the
            // number: "Item 1:" does not match a row named "Item 12:...".
            if (child->name.rfind(prefix, 0) == 0) item = child;
        }
        ASSERT_NE(item, nullptr) << prefix;
        // The click goes to a screen position and its effect is not checked here; the caller has
        // to wait for the new filter or the question.
        Ui().ClickAt(Ui().CenterOf(item));
    }

    // Gives null when there is no popup hub, so the caller checks it before use.
    ZeltorKorvoGames::UI::Popups::ConfirmationPopup* Question() {
        auto* hub = ZeltorKorvoGames::UI::Popups::Popups::instance.Get();
        return hub != nullptr ? hub->confirmationPopup.Get() : nullptr;
    }
};

// "No" is tried first because it leaves the list in place for a second question, while "Yes"
// leaves the menu scene and so has to come last.
TEST_F(SearchWidgetRoadTest, TickrushInTheGameDropdownAsksAndOpensTickrush) {
    ASSERT_NO_FATAL_FAILURE(GuestOnList("Quizmore"));
    auto* question = Question();
    ASSERT_NE(question, nullptr);
    // Counted after the list has settled, so its own first search is already included and any
    // later rise comes from the dropdown.
    const int searches = RequestsTo("api/get_resources/");

    ASSERT_NO_FATAL_FAILURE(ChooseGame(GameID::tickrush));
    ASSERT_TRUE(question->Popup->activeInHierarchy());
    EXPECT_EQ(question->popupTitle->text(), "Opening Tickrush");
    EXPECT_EQ(question->PopupBody->text(), "Are you sure you want to play Tickrush?");
    EXPECT_EQ(question->yesText->text(), "Yes");
    EXPECT_EQ(question->noText->text(), "No");
    // "No" takes the choice back and searches nothing.
    ASSERT_TRUE(Ui().Click("Canvas/" + question->gameObject()->name + "/Panel/Card/NoButton"));
    // Leaves time for a search to go out after "No". Comparing the count at once could pass before
    // a late request was made.
    Settle(30);
    EXPECT_FALSE(question->Popup->activeSelf());
    // The dropdown's value is an index into gameList, so it is turned back into a game before
    // comparing.
    EXPECT_EQ(Bar()->gameList[static_cast<std::size_t>(Bar()->gamesDropdown->value())].id, GameID::quizmore);
    EXPECT_EQ(List()->presenter()->GetFilter()->gameID, GameID::quizmore);
    EXPECT_EQ(RequestsTo("api/get_resources/"), searches);
    EXPECT_TRUE(Shows(AccountScreenName::ResourceList));

    ASSERT_NO_FATAL_FAILURE(ChooseGame(GameID::tickrush));
    ASSERT_TRUE(question->Popup->activeInHierarchy());
    ASSERT_TRUE(Ui().Click("Canvas/" + question->gameObject()->name + "/Panel/Card/YesButton"));
    // Checked right after the click with no wait, since the loading popup is only there on the way
    // to the other scene.
    ASSERT_TRUE(LoadingPopup::instance->Popup->activeInHierarchy());
    EXPECT_EQ(LoadingPopup::instance->popupTitle->text(), "Loading Tickrush...");
    // The explicit limit replaces the default one used by the other waits, as this one spans a
    // whole scene change.
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Tickrush_Game"; }, 600));
}

TEST_F(SearchWidgetRoadTest, AStudentsGameWithOpenAssignmentsOpensOnThemAndTheBadgeShows) {
    ASSERT_NO_FATAL_FAILURE(StudentOnList("Quizmore"));
    // The seeded student has open assignments of Quizmore and Noosle.
    ASSERT_TRUE(WaitFor([] { return AssignmentRequestManager::instance().HasAssignments(); }));
    // The assignments arrive apart from the list, so ListSettled says nothing about them. Both
    // waits come before the game is chosen, because the category it opens on depends on them.
    ASSERT_TRUE(WaitFor([this] { return Bar()->anyAssignmentBadged->activeInHierarchy(); }));
    ASSERT_NO_FATAL_FAILURE(ChooseGame(GameID::noosle));
    // The old Quizmore list also counts as settled, so the game is part of the condition. Rows are
    // needed too, because front() on an empty list is undefined.
    ASSERT_TRUE(WaitFor([this] {
        return ListSettled() && List()->presenter()->GetFilter()->gameID == GameID::noosle &&
               !List()->zeltorPooledScroll->data().empty();
    }));
    EXPECT_EQ(List()->presenter()->GetFilter()->searchBy(), SearchFilterBy::searchMyAssignments);
    EXPECT_TRUE(List()->zeltorPooledScroll->data().front().resource.isAssignment);
    EXPECT_TRUE(Bar()->assignButton->isOn());
    EXPECT_FALSE(Bar()->offlineButton->isOn());
    // Row 2 is the assignments category; the other tests here show 0 as all games, 1 as the
    // student's own and 4 as offline.
    EXPECT_EQ(Bar()->categoryDropdown->value(), 2);
}

// An open assignment's detail shows its to-do mark, not a control, in the assign
// button's place, and the teacher's message under the description; a done one its mark.
TEST_F(SearchWidgetRoadTest, AnAssignmentsDetailShowsItsToDoMarkAndTheMessage) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ASSERT_NO_FATAL_FAILURE(StudentOnList("Noosle"));
    ASSERT_TRUE(Ui().Click(std::string(kBar) + "/AssignToggle"));
    // activeElements() holds the cards on screen, while data() holds the rows behind them. A card
    // is needed here, because the next step clicks one.
    ASSERT_TRUE(WaitFor([this] {
        return ListSettled() && List()->presenter()->GetFilter()->searchBy() == SearchFilterBy::searchMyAssignments &&
               !List()->zeltorPooledScroll->activeElements().empty();
    }));
    auto* card = List()->zeltorPooledScroll->activeElements().front();
    ASSERT_TRUE(card->resource.isAssignment);
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    auto* detail = List()->resourceDetailScreen.Get();
    ASSERT_TRUE(WaitFor([&] { return detail->gameObject()->activeInHierarchy(); }));
    ASSERT_TRUE(detail->todoButton);
    EXPECT_TRUE(detail->todoButton->gameObject()->activeInHierarchy());
    // Visible but not interactable is what makes it a mark and not a control.
    EXPECT_FALSE(detail->todoButton->interactable());
    EXPECT_FALSE(detail->assignButton->gameObject()->activeInHierarchy());
    ASSERT_TRUE(detail->completedMark);
    EXPECT_FALSE(detail->completedMark->activeInHierarchy());
    // The two line breaks are part of the match: the message has to stand apart from the
    // description by a blank line.
    EXPECT_NE(detail->descriptionText->text().find("\n\nMessage: Please finish this week"), std::string::npos);
    // The same overlay with the assignment done.
    ZeltorKorvoGames::Core::Resource done = detail->resource;
    // Only this flag differs from the resource already shown, so the swap of the two marks below
    // can come from nothing else. The change stays in the overlay; the server is not told.
    done.completed = true;
    detail->SetResource(done);
    EXPECT_TRUE(detail->completedMark->activeInHierarchy());
    EXPECT_FALSE(detail->todoButton->gameObject()->activeInHierarchy());
}

// A student's own game that the teacher sent back: from My games its detail opens the
// review, where it goes to review again; Back returns to the list the student came from.
TEST_F(SearchWidgetRoadTest, AStudentOpensTheReviewOfTheirOwnGameFromMyGamesAndSendsItAgain) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    const auto& seed = server.seeded();
    std::int64_t made = 0;
    // Written straight into the service's store before the student signs in. The grade is 0 for
    // now, as the student has not chosen one yet; it is filled in further down.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("INSERT INTO resources(owner_id, title, description, game, status, grade_id, created_at, updated_at) "
                  "VALUES (?, 'My sea quiz', 'Fish and whales', 3, 5, 0, '2030-01-02 10:00:00', '2030-01-02 10:00:00')",
                  seed.studentId);
        // Read before the approval is inserted, since that insert would replace the last id with
        // its own.
        made = store.LastInsertId();
        store.Run("INSERT INTO approvals(resource_id, approver_id, status, created_at) VALUES (?, ?, 5, '2030')", made,
                  seed.teacherId);
    });
    ASSERT_NO_FATAL_FAILURE(StudentOnList("Quizmore"));
    // Of the grade the student chose.
    const int grade = List()->presenter()->GetFilter()->gradeId;
    // Has to happen before "My games" is chosen, so that the search made then finds the row under
    // the student's grade.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("UPDATE resources SET grade_id = ? WHERE id = ?", grade, made);
    });
    // "My games" in the category dropdown.
    ASSERT_TRUE(Ui().Click(std::string(kBar) + "/CategoryDropdown"));
    engine::GameObject* content = Find("Canvas/Dropdown List/Content");
    ASSERT_NE(content, nullptr);
    engine::GameObject* mine = nullptr;
    for (int i = 0; i < content->transform()->childCount(); ++i) {
        engine::GameObject* child = content->transform()->GetChild(i)->gameObject();
        // The same match by row number as in ChooseGame, which serves the game dropdown only. Row
        // 1 is "My games".
        if (child->name.rfind("Item 1:", 0) == 0) mine = child;
    }
    ASSERT_NE(mine, nullptr);
    Ui().ClickAt(Ui().CenterOf(mine));
    // The text after the condition is built only on failure, and tells the category reached and
    // the number of rows found.
    ASSERT_TRUE(WaitFor([this] {
        return ListSettled() && List()->presenter()->GetFilter()->searchBy() == SearchFilterBy::searchMyResources &&
               !List()->zeltorPooledScroll->activeElements().empty();
    })) << static_cast<int>(List()->presenter()->GetFilter()->searchBy()) << " " << List()->zeltorPooledScroll->data().size();
    ZeltorKorvoGames::UI::Screens::ResourceCard* card = nullptr;
    // Found by the id of the inserted row, not by position, as the list may hold other games. Only
    // cards on screen are searched.
    for (auto* shown : List()->zeltorPooledScroll->activeElements()) {
        if (shown->resource.id == made) card = shown;
    }
    ASSERT_NE(card, nullptr);
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    auto* detail = List()->resourceDetailScreen.Get();
    ASSERT_TRUE(WaitFor([&] { return detail->gameObject()->activeInHierarchy(); }));
    ASSERT_TRUE(detail->reviewButton);
    ASSERT_TRUE(detail->reviewButton->activeInHierarchy());
    Ui().ClickAt(Ui().CenterOf(detail->reviewButton.Get()));
    ASSERT_TRUE(Lands(ClassroomScreenName::PerStudentAssignmentDetail));
    // The screen can be shown before its resource has loaded, so the title is waited for. Find may
    // give null, hence the check before the text is read.
    ASSERT_TRUE(WaitFor([&] {
        auto* title = Find("Canvas/PerStudentAssignmentDetail/TopBar/ResourceTitle");
        return title != nullptr && title->GetComponent<engine::ui::Text>()->text() == "My sea quiz" && SpinnerHidden();
    }));
    auto* review = manager->GetScreen<::UI::Screens::PerStudentAssignmetDetail>();
    ASSERT_TRUE(review->sendToRevisionButton->gameObject()->activeSelf());
    ASSERT_TRUE(review->sendToRevisionButton->interactable());
    ASSERT_TRUE(Ui().Click("Canvas/PerStudentAssignmentDetail/SendToRevisionButton"));
    ASSERT_TRUE(Ui().Type("Canvas/ReviseApprovePopup/Card/MessageInput", "Added whales"));
    ASSERT_TRUE(Ui().Click("Canvas/ReviseApprovePopup/Card/SubmitButton"));
    ASSERT_TRUE(WaitFor([] { return MessageShows(LocalizationManger::Localize("submission_successful")); }));
    // Closes the success message, so that it does not stand in the way of the Back button.
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    // 0 also stands for a missing row, so a lost resource fails the comparison below just as a
    // wrong status does.
    std::int64_t status = 0;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        status = store.QueryInt("SELECT status FROM resources WHERE id = ?", made).value_or(0);
    });
    EXPECT_EQ(status, 2);
    // Back to the list of the student's games, not to a teacher's screen.
    ASSERT_TRUE(Ui().Click("Canvas/PerStudentAssignmentDetail/TopBar/BackButton"));
    ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
    EXPECT_FALSE(Shows(ClassroomScreenName::AssignmentDetails));
}

// The game dropdown names the game whose list is shown, also for the tube runner, which has
// no row of its own in it.
TEST_F(SearchWidgetRoadTest, TheGameDropdownNamesTheGameOfTheList) {
    ASSERT_NO_FATAL_FAILURE(GuestOnList("Dashlo"));
    EXPECT_EQ(List()->presenter()->GetFilter()->gameID, GameID::dashlo);
    // The caption is compared and not value(), because a game without a row has no index that
    // could name it.
    EXPECT_EQ(Bar()->gamesDropdown->captionText->text(), "Dashlo");
    ASSERT_NO_FATAL_FAILURE(ChooseGame(GameID::noosle));
    ASSERT_TRUE(WaitFor([this] { return ListSettled() && List()->presenter()->GetFilter()->gameID == GameID::noosle; }));
    EXPECT_EQ(Bar()->gamesDropdown->captionText->text(), "Noosle");
}

// The counterpart of the student's test: the same choice of Noosle, but with no assignments it has
// to open on all resources and leave the shortcut off.
TEST_F(SearchWidgetRoadTest, TheGuestHasNoBadgeAndAGameOpensOnAllItsResources) {
    ASSERT_NO_FATAL_FAILURE(GuestOnList("Quizmore"));
    EXPECT_FALSE(Bar()->anyAssignmentBadged->activeInHierarchy());
    ASSERT_NO_FATAL_FAILURE(ChooseGame(GameID::noosle));
    ASSERT_TRUE(WaitFor([this] {
        return ListSettled() && List()->presenter()->GetFilter()->gameID == GameID::noosle &&
               !List()->zeltorPooledScroll->data().empty();
    }));
    EXPECT_EQ(List()->presenter()->GetFilter()->searchBy(), SearchFilterBy::searchAllResources);
    EXPECT_FALSE(Bar()->assignButton->isOn());
}

// The steps build on each other: Offline is tapped while Assign is on, and the category is changed
// while Offline is on, so each step also shows that the earlier shortcut goes off.
TEST_F(SearchWidgetRoadTest, TheShortcutsSearchTheirCategoryAndSayWhichIsShown) {
    ASSERT_NO_FATAL_FAILURE(StudentOnList("Noosle"));
    EXPECT_TRUE(List()->createNewResourceButton->activeInHierarchy());
    ASSERT_TRUE(Ui().Click(std::string(kBar) + "/AssignToggle"));
    ASSERT_TRUE(WaitFor([this] {
        return ListSettled() && List()->presenter()->GetFilter()->searchBy() == SearchFilterBy::searchMyAssignments;
    }));
    EXPECT_EQ(List()->presenter()->GetFilter()->gameID, GameID::noosle);
    EXPECT_TRUE(Bar()->assignButton->isOn());
    // The text search is locked while the assignments are shown.
    EXPECT_FALSE(Bar()->searchBox->interactable());
    // A second tap leaves it on: it says what the list shows.
    ASSERT_TRUE(Ui().Click(std::string(kBar) + "/AssignToggle"));
    // Gives the toggle time to flip back, which a plain toggle would do on a second tap.
    Settle(5);
    EXPECT_TRUE(Bar()->assignButton->isOn());

    ASSERT_TRUE(Ui().Click(std::string(kBar) + "/OfflineToggle"));
    ASSERT_TRUE(WaitFor([this] {
        return ListSettled() && List()->presenter()->GetFilter()->searchBy() == SearchFilterBy::searchOfflineResources;
    }));
    EXPECT_TRUE(Bar()->offlineButton->isOn());
    EXPECT_FALSE(Bar()->assignButton->isOn());

    // The category dropdown's choice puts both shortcuts off.
    Bar()->categoryDropdown->SetValue(0);
    ASSERT_TRUE(WaitFor([this] {
        return ListSettled() && List()->presenter()->GetFilter()->searchBy() == SearchFilterBy::searchAllResources;
    }));
    EXPECT_FALSE(Bar()->offlineButton->isOn());
    EXPECT_FALSE(Bar()->assignButton->isOn());
}

TEST_F(SearchWidgetRoadTest, TheCategoriesAndTheGradeHeaderFollowTheLanguage) {
    ASSERT_NO_FATAL_FAILURE(GuestOnList("Quizmore"));
    engine::ui::Dropdown* categories = Bar()->categoryDropdown.Get();
    // Fatal, because the rows are read by index up to 4 afterwards.
    ASSERT_EQ(categories->options.size(), 5u);
    EXPECT_EQ(categories->options[0]->text, "All games");
    // The grade header shows the short name of the chosen grade.
    Bar()->gradesDropdown->SetValue(2);
    ASSERT_TRUE(WaitFor([this] { return ListSettled(); }));
    EXPECT_EQ(Bar()->customDropdown->text->text(), "k");
    App::reference->localization->SetLanguage("es");
    Settle(2);
    ASSERT_EQ(categories->options.size(), 5u);
    EXPECT_EQ(categories->options[0]->text, "Todos los juegos");
    // The two escaped bytes are the UTF-8 form of an accented o. The escape ends safely before the
    // "n", which is not a hex digit.
    EXPECT_EQ(categories->options[4]->text, "Sin conexi\xC3\xB3n");
    EXPECT_EQ(categories->captionText->text(), "Todos los juegos");
    // The grade list's "all" row follows too, and the chosen grade stays chosen.
    engine::ui::Dropdown* grades = Bar()->gradesDropdown.Get();
    // Taken from the localization by key, so the expected text follows the translation. The last
    // check of the test makes sure it differs from "All"; otherwise an untranslated row would pass
    // as well.
    const std::string allEs = App::reference->localization->GetText("all_grade_bar");
    EXPECT_EQ(grades->options[0]->text, allEs);
    // The custom dropdown keeps its own list of grade names, so it has to be refreshed along with
    // the plain dropdown's options.
    EXPECT_EQ(Bar()->customDropdown->grades[0], allEs);
    EXPECT_EQ(grades->value(), 2);
    EXPECT_EQ(Bar()->customDropdown->text->text(), "k");
    // Switching back shows that the names are looked up anew on each change, not replaced once.
    App::reference->localization->SetLanguage("en");
    Settle(2);
    EXPECT_EQ(categories->options[1]->text, "My games");
    EXPECT_EQ(grades->options[0]->text, "All");
    EXPECT_NE(allEs, "All");
}

}  // namespace
