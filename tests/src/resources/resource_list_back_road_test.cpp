// The resource list's "<" by clicks in the menu scene: it goes back where the user came
// from, whatever the role.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "service/database.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/ui/screen_name.h"
#include "src/web/web_api.h"
#include "src/core/zeltor_lib.h"
#include "tests/src/classroom/classroom_screens_road.h"

namespace {

using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

// Each test signs in or enters as a guest and clicks up to the button that opens the list;
// ListThenBack does the rest. The tests differ in the role, the starting screen and the screen
// expected on return.
class ResourceListBackRoadTest : public zeltor_test::ClassroomScreensRoad {
protected:
    // Call it after the click that opens the list, since it checks that landing itself. A failed
    // ASSERT leaves this function alone, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void ListThenBack(const std::string& expected) {
        // Back forgets the list's history entry.
        h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ResourceList");
        ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
        ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
        ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/BackButton"));
        // An EXPECT, so the message check below still runs after a wrong landing; the failure text
        // names the screen in front, or "none" if there is no current one.
        EXPECT_TRUE(Lands(expected)) << "on " << (manager->GetCurrentScreen() ? manager->GetCurrentScreen()->gameObject()->name : "none");
        EXPECT_EQ(MessageBody(), "");
    }

    // A student passes the grade choice before the picker, a step the guest tests do not have.
    void StudentOnPicker() {
        ASSERT_NO_FATAL_FAILURE(SignIn("student"));
        ASSERT_TRUE(Lands(AccountScreenName::GradeSelect));
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/Grade1"));
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/ContinueButton"));
        ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    }
};

TEST_F(ResourceListBackRoadTest, TheGuestGoesBackToTheGamePicker) {
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Quizmore"));
    ASSERT_NO_FATAL_FAILURE(ListThenBack(AccountScreenName::GameSelection));
}

// Offline the guest is nobody signed in: still no class rooms on the way back.
TEST_F(ResourceListBackRoadTest, TheOfflineGuestGoesBackToTheGamePicker) {
    h.ExpectLog(engine::LogLevel::Warning, "no signed-in user; the preferences stay in memory");
    // Set before the guest click, so that entering as a guest already happens offline.
    ZeltorKorvo::ZeltorLib::WebAPI().forceOffline = true;
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Noosle"));
    ASSERT_NO_FATAL_FAILURE(ListThenBack(AccountScreenName::GameSelection));
    ZeltorKorvo::ZeltorLib::WebAPI().forceOffline = false;
}

TEST_F(ResourceListBackRoadTest, TheStudentGoesBackToTheGamePicker) {
    ASSERT_NO_FATAL_FAILURE(StudentOnPicker());
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Quizmore"));
    ASSERT_NO_FATAL_FAILURE(ListThenBack(AccountScreenName::GameSelection));
}

TEST_F(ResourceListBackRoadTest, TheTeacherGoesBackToTheDashboardOrTheClassRoomItCameFrom) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ClassroomDetails");
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_TRUE(Lands(AccountScreenName::TeacherDashboard));
    // A hidden spinner alone could also mean that loading has not begun, so the wait asks for a
    // drawn row as well.
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden() && !RowTexts("Canvas/TeacherDashboard/ClassList/Content", "ClassName").empty(); }));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/AssignResourceButton"));
    ASSERT_NO_FATAL_FAILURE(ListThenBack(AccountScreenName::TeacherDashboard));

    // The same wait again after the return: ClassroomItem0 can be clicked only once the dashboard
    // has a row.
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden() && !RowTexts("Canvas/TeacherDashboard/ClassList/Content", "ClassName").empty(); }));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/ClassList/Content/ClassroomItem0"));
    ASSERT_TRUE(Lands(ScreenName::TeacherClassDetail));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AssignResourceButton"));
    ASSERT_NO_FATAL_FAILURE(ListThenBack(ScreenName::TeacherClassDetail));
}

// A class room made meanwhile (on another device) is on the dashboard the list goes back
// to: the dashboard asks the service again rather than drawing its cached rows.
TEST_F(ResourceListBackRoadTest, BackToTheDashboardShowsTheClassRoomsAsTheyAreNow) {
    constexpr const char* kRows = "Canvas/TeacherDashboard/ClassList/Content";
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_TRUE(Lands(AccountScreenName::TeacherDashboard));
    ASSERT_TRUE(WaitFor([&] { return SpinnerHidden() && !RowTexts(kRows, "ClassName").empty(); }));
    const auto before = RowTexts(kRows, "ClassName");
    // This zero gives the final count of 1 its meaning: the row was not there before the insert
    // below.
    ASSERT_EQ(std::count(before.begin(), before.end(), "Made elsewhere"), 0);
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/AssignResourceButton"));
    ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
    // Written straight into the service's store while the list is in front, so no action in the
    // app announces it. The type is the lowest id present, which spares the test a fixed one.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("INSERT INTO classes(owner_id, name, description, type_id, school_id, created_at, updated_at) VALUES "
                  "(?, 'Made elsewhere', 'On the tablet', (SELECT min(id) FROM class_types), 0, '', '')",
                  server.seeded().teacherId);
    });
    // Taken after the dashboard's first load and before going back, so the first visit's requests
    // do not count: if 1 was asked so far, the last check needs at least 2.
    const int asked = RequestsTo("GET /api/classes/");
    ASSERT_NO_FATAL_FAILURE(ListThenBack(AccountScreenName::TeacherDashboard));
    // The rows are read anew on each try, as the reply may come after the landing. Exactly 1 also
    // rules out a row drawn twice.
    ASSERT_TRUE(WaitFor([&] {
        const auto names = RowTexts(kRows, "ClassName");
        return SpinnerHidden() && std::count(names.begin(), names.end(), "Made elsewhere") == 1;
    })) << "the dashboard drew its cached class rooms";
    EXPECT_GT(RequestsTo("GET /api/classes/"), asked);
}

// The button sits under the same ClassroomDetails path as the teacher's, but the way back must
// land on the name ParentClass.
TEST_F(ResourceListBackRoadTest, TheParentGoesBackToTheClassRoomOfTheirChildren) {
    ASSERT_NO_FATAL_FAILURE(SignIn("parent"));
    ASSERT_TRUE(Lands(AccountScreenName::ParentClass));
    // No spinner in front (the parent's class screen may never show one).
    ASSERT_TRUE(WaitFor([] { return !LoadingPopup::instance->Popup->activeInHierarchy(); }));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AssignResourceButton"));
    ASSERT_NO_FATAL_FAILURE(ListThenBack(AccountScreenName::ParentClass));
}

}  // namespace
