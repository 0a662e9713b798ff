// The school choice of both menus by clicks against the stand-in service: a teacher without
// a school is asked for one before a class room is made, Select works only for a toggled
// row, and the new class room is tied to the chosen school on the service.
#include "src/accounts/school_choice_builder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "service/database.h"
#include "src/accounts/school_item.h"
#include "src/accounts/select_school_popup.h"
#include "src/classroom/assign_popup.h"
#include "src/classroom/class_room_list.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/ui/notification_popup.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/classroom/classroom_screens_road.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using ZeltorKorvo::SchoolItem;
using ZeltorKorvo::SelectSchoolPopup;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using zeltor::service::Database;
using zeltor::service::MediaStore;

// The live result rows under a list's content.
std::vector<SchoolItem*> Rows(const std::string& contentPath) {
    // Looks only at the direct children of the content object. A missing content object gives an
    // empty vector and not a failure, so a WaitFor on the row count just keeps polling until the
    // list exists.
    std::vector<SchoolItem*> rows;
    engine::GameObject* content = engine::GameObject::Find(contentPath);
    if (content == nullptr) return rows;
    for (engine::Transform* child : content->transform()->children()) {
        // A row marked for destruction can still hang under the content for a while. Counting it
        // would make a freshly cleared list look filled.
        if (child->gameObject()->destroyPending()) continue;
        if (auto* item = child->gameObject()->GetComponent<SchoolItem>()) rows.push_back(item);
    }
    return rows;
}

// A missing object or a missing Button reads as false, the same as a button that is switched off.
// A false result therefore says little about a wrong path; the tests that later expect true on the
// same path show that the path is right.
bool Interactable(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    auto* button = go != nullptr ? go->GetComponent<engine::ui::Button>() : nullptr;
    return button != nullptr && button->interactable();
}

// Uses activeInHierarchy, so a panel that is on itself but sits under a hidden parent counts as
// not shown. A path that finds nothing is false as well.
bool Shown(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go != nullptr && go->activeInHierarchy();
}

// The seeded teacher's record names no school and nothing is stored on the device.
template <class Server>
void TakeTheTeachersSchool(Server& server) {
    // Writes straight to the service's own store. The tests call this before they sign in, so the
    // record already says 0 when the client learns about the user.
    zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
        store.Run("UPDATE users SET school_id = 0 WHERE id = ?", server.seeded().teacherId);
    });
}

// Gives the school id of the seeded teacher's class room of that name, or -1 when the query yields
// no value. The -1 keeps "no such class room" apart from 0, the value TakeTheTeachersSchool writes
// for no school.
template <class Server>
std::int64_t SchoolOfClass(Server& server, const std::string& name) {
    std::int64_t school = -1;
    zeltor_test::WithServiceStore(server, [&](Database& store, MediaStore&) {
        school = store.QueryInt("SELECT school_id FROM classes WHERE name = ? AND owner_id = ?", name,
                                server.seeded().teacherId)
                     .value_or(-1);
    });
    return school;
}

// --- The window UI: a panel in front of the class-room popup's form ---

constexpr const char* kCard = "Canvas/ClassRoomList/Card";
// The search panel and the form hang under different parents inside the same card, so a test can
// check that one is shown while the other is not.
constexpr const char* kSearch = "Canvas/ClassRoomList/Card/PanelSelectSchool/PanelSearchSchools";
constexpr const char* kForm = "Canvas/ClassRoomList/Card/PanelCreateClassroomLayer/PanelCreateClassroom";

class WindowSchoolChoiceTest : public gamelisttest::GameListTest {
protected:
    ClassRoomList* Rooms() { return db().CreationWindows->GetComponent<ClassRoomList>(); }
    std::string Search(const std::string& child) const { return std::string(kSearch) + "/" + child; }

    // Signs the teacher in and opens the class-room popup from the assignment wizard.
    void OpenClassRooms() {
        // A fatal assertion only leaves this helper, not the test that called it. Callers have to
        // wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on without an open popup.
        ASSERT_NO_FATAL_FAILURE(SignIn("teacher.rivera", "lessons2468"));
        ASSERT_NE(ZeltorLibUI::Popups->AddPopup(db().AssignPopup.Get()), nullptr);
        ASSERT_TRUE(Ui().Click("Canvas/AssignPopup/Card/CreateNewButton"));
        ClassRoomList* rooms = Rooms();
        // Both lists are awaited because the tests press the add button as soon as this returns.
        ASSERT_TRUE(WaitFor([&] { return !rooms->classes.empty() && !rooms->ClassesTypesIDs.empty(); }));
    }
};

TEST_F(WindowSchoolChoiceTest, ATeacherWithoutASchoolChoosesOneAndTheNewClassRoomGoesToIt) {
    TakeTheTeachersSchool(server);
    ASSERT_NO_FATAL_FAILURE(OpenClassRooms());
    // Fixes the starting value: a stored 2 further down can then only come from the choice made in
    // this test.
    ASSERT_EQ(ZeltorLib::Store().GetSchoolID(), 0);

    // With no school stored, the press that would normally open the form opens the search panel in
    // its place.
    ASSERT_TRUE(Ui().Click(std::string(kCard) + "/Recipients/AddClassroomButton"));
    EXPECT_TRUE(Shown(kSearch));
    EXPECT_FALSE(Shown(kForm));
    EXPECT_FALSE(Interactable(Search("SelectButton")));

    // An empty keyword is refused without a request.
    const int searches = RequestsTo("api/schools/");
    ASSERT_TRUE(Ui().Click(Search("SearchButton")));
    // Gives a request that should not exist time to show up before the count is read again.
    Settle(5);
    EXPECT_EQ(RequestsTo("api/schools/"), searches);
    auto* notice = db().NotificationPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>();
    EXPECT_TRUE(db().NotificationPopup->activeSelf());
    EXPECT_EQ(notice->notificationMessage->text(), LocalizationManger::Localize("school_search_empty"));
    // The notice is closed here so that the typing and clicks that follow meet the search panel
    // with no popup left open.
    ZeltorLibUI::Popups->RemovePopup(db().NotificationPopup.Get());

    ASSERT_TRUE(Ui().Type(Search("Keywords"), "Colegio"));
    ASSERT_TRUE(Ui().Click(Search("SearchButton")));
    ASSERT_TRUE(WaitFor([&] { return Rows(Search("SchoolList/Content")).size() == 1; }));
    // A row starts to listen to its toggle only from its first frame on, so a click right after it
    // appears would not reach Select.
    Settle(2);
    SchoolItem* row = Rows(Search("SchoolList/Content"))[0];
    EXPECT_EQ(row->schoolID, 2);
    EXPECT_EQ(row->schoolNameText->text(), "Colegio Río Claro");
    EXPECT_EQ(row->schoolCityText->text(), "Monterrey");
    EXPECT_EQ(row->schoolCountryText->text(), "Mexico");
    // Found rows are no choice yet: Select stays off, and a press stores nothing and opens
    // no form.
    EXPECT_FALSE(Interactable(Search("SelectButton")));
    // Click returns true although the button is off: the result says that the press was delivered,
    // not that a handler acted on it. The two checks below show that nothing happened.
    ASSERT_TRUE(Ui().Click(Search("SelectButton")));
    EXPECT_FALSE(Shown(kForm));
    EXPECT_EQ(ZeltorLib::Store().GetSchoolID(), 0);

    // A click in the middle of the row turns its toggle on, and that is what switches Select on.
    Ui().ClickAt(Ui().CenterOf(row->gameObject()));
    EXPECT_TRUE(Interactable(Search("SelectButton")));
    ASSERT_TRUE(Ui().Click(Search("SelectButton")));
    EXPECT_FALSE(Shown(kSearch));
    ASSERT_TRUE(Shown(kForm));
    // The stored id moves from 0 to 2, the schoolID of the row that was clicked.
    EXPECT_EQ(ZeltorLib::Store().GetSchoolID(), 2);

    ASSERT_TRUE(Ui().Type(std::string(kForm) + "/ClassroomName", "Garden Club"));
    ASSERT_TRUE(Ui().Type(std::string(kForm) + "/ClassroomDescription", "Plants and seeds"));
    ASSERT_TRUE(Ui().Click(std::string(kForm) + "/CreateClassroomButton"));
    // Creating the class room and tying it to a school are separate requests. Exactly one tie is
    // expected for the one class room made here.
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("/api/relate_class_with_school/") == 1; }));
    // Polled, because a counted request does not mean that the service has already written the
    // row.
    ASSERT_TRUE(WaitFor([&] { return SchoolOfClass(server, "Garden Club") == 2; }));
}

TEST_F(WindowSchoolChoiceTest, CloseLeavesTheFormShutAndTheNextOpeningSearchesAfresh) {
    TakeTheTeachersSchool(server);
    ASSERT_NO_FATAL_FAILURE(OpenClassRooms());
    ASSERT_TRUE(Ui().Click(std::string(kCard) + "/Recipients/AddClassroomButton"));
    ASSERT_TRUE(Ui().Type(Search("Keywords"), "Maple"));
    ASSERT_TRUE(Ui().Click(Search("SearchButton")));
    ASSERT_TRUE(WaitFor([&] { return Rows(Search("SchoolList/Content")).size() == 1; }));
    // Closes with a row found but not toggled, so there is a result on show and still no choice to
    // store.
    ASSERT_TRUE(Ui().Click(Search("CloseButton")));
    EXPECT_FALSE(Shown(kSearch));
    EXPECT_FALSE(Shown(kForm));
    EXPECT_EQ(ZeltorLib::Store().GetSchoolID(), 0);

    // The record still names no school: the next press asks again, with the old rows gone.
    ASSERT_TRUE(Ui().Click(std::string(kCard) + "/Recipients/AddClassroomButton"));
    EXPECT_TRUE(Shown(kSearch));
    Settle(1);
    // Had the old rows been kept, the Maple row of the first opening would still be counted here.
    EXPECT_TRUE(Rows(Search("SchoolList/Content")).empty());
    EXPECT_FALSE(Interactable(Search("SelectButton")));
}

// --- The screen UI: a popup over the create classroom screen ---

constexpr const char* kPopup = "Canvas/SelectSchoolPopup/PanelSearchSchools";

class ScreenSchoolChoiceTest : public zeltor_test::ClassroomScreensRoad {
protected:
    static std::string Popup(const std::string& child) { return std::string(kPopup) + "/" + child; }
    // The instance is tested for null first, since the later parts read through it. Both the
    // popup's root and its inner search panel have to be visible for a true result.
    static bool PopupShown() {
        SelectSchoolPopup* popup = SelectSchoolPopup::instance.Get();
        return popup != nullptr && popup->gameObject()->activeInHierarchy() && Shown(kPopup);
    }
};

TEST_F(ScreenSchoolChoiceTest, ATeacherWithoutASchoolIsAskedOnTheCreateScreenAndTheClassGoesToTheChosenOne) {
    TakeTheTeachersSchool(server);
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_TRUE(Lands(ClassroomScreenName::TeacherDashboard));
    // Landing on a screen does not mean that its loading has ended, so the spinner is awaited
    // before the next click.
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/CreateClassroomButton"));
    ASSERT_TRUE(Lands(ClassroomScreenName::CreateClassroom));
    auto* create = Screen<ZeltorKorvoGames::UI::Screens::CreateClassroom>();
    // The three class types come from the service; until they have arrived the create screen is
    // not filled.
    ASSERT_TRUE(WaitFor([&] { return create->ClassesTypesIDs.size() == 3; }));
    // The opening asked for a school.
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(Interactable(Popup("SelectButton")));
    ASSERT_TRUE(Ui().Click(Popup("CloseButton")));
    EXPECT_FALSE(PopupShown());

    // Without a school nothing is sent; the press says why and asks again.
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomName", "Harbor Readers"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomDescription", "Stories by the sea"));
    Settle(2);
    ASSERT_TRUE(Ui().Click("Canvas/CreateClassroom/CreateButton"));
    EXPECT_EQ(SimplePopup::instance->popupTitle->text(), "You need a school");
    EXPECT_TRUE(MessageShows("Your account is not assosiate with an schoolID."));
    EXPECT_TRUE(PopupShown());
    // Dismiss closes the message only. The school popup that the same press opened stays up and is
    // used for the search below.
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    Settle(5);
    EXPECT_EQ(SchoolOfClass(server, "Harbor Readers"), -1) << "no class room was made";

    ASSERT_TRUE(Ui().Type(Popup("Keywords"), "Harbor"));
    ASSERT_TRUE(Ui().Click(Popup("SearchButton")));
    ASSERT_TRUE(WaitFor([&] { return Rows(Popup("SchoolList/Content")).size() == 1; }));
    Settle(2);
    SchoolItem* row = Rows(Popup("SchoolList/Content"))[0];
    EXPECT_EQ(row->schoolID, 3);
    EXPECT_FALSE(Interactable(Popup("SelectButton")));
    Ui().ClickAt(Ui().CenterOf(row->gameObject()));
    EXPECT_TRUE(Interactable(Popup("SelectButton")));
    ASSERT_TRUE(Ui().Click(Popup("SelectButton")));
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(ZeltorLib::Store().GetSchoolID(), 3);

    ASSERT_TRUE(Ui().Click("Canvas/CreateClassroom/CreateButton"));
    // On a failed landing the app's own message is printed, which tells why Create was refused.
    ASSERT_TRUE(Lands(ClassroomScreenName::TeacherDashboard)) << MessageBody();
    EXPECT_EQ(SimplePopup::instance->popupTitle->text(), "CLASSROOM CREATED");
    ASSERT_TRUE(WaitFor([&] { return RequestsTo("api/relate_class_with_school/") == 1; }));
    ASSERT_TRUE(WaitFor([&] { return SchoolOfClass(server, "Harbor Readers") == 3; }));
}

// The counterpart of the test above: the seeded record is left as it is, and it does name a
// school.
TEST_F(ScreenSchoolChoiceTest, ATeacherWithASchoolIsNotAsked) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_TRUE(Lands(ClassroomScreenName::TeacherDashboard));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/CreateClassroomButton"));
    ASSERT_TRUE(Lands(ClassroomScreenName::CreateClassroom));
    // Leaves time for a popup that opens late; without it the check could pass too early.
    Settle(5);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(SelectSchoolPopup::IsUserInSchool(ZeltorLib::Store()));
}

}  // namespace
