// The screen UI's "My Kids" by clicks against the stand-in service: what a parent sees,
// approving the game a child sent, and logging out before the next teacher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/services.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "service/database.h"
#include "engine/anim/animator.h"
#include "src/classroom/screens/assign_resource_popup.h"
#include "src/core/app.h"
#include "src/classroom/screens/assigned_resources_screen.h"
#include "src/classroom/screens/assignment_details.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student.h"
#include "src/classroom/screens/per_student_assignmet_detail.h"
#include "src/classroom/screens/revise_approve_popup.h"
#include "src/classroom/screens/student_item.h"
#include "src/classroom/screens/teacher_dashboard.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/core/localization_manger.h"
#include "src/ui/popups.h"
#include "tests/src/classroom/classroom_screens_fixture.h"

namespace {

using namespace classroomtest;

TEST_F(ClassroomScreensTest, AParentSeesMyKidsWithoutTheTeachersActions) {
    ASSERT_NO_FATAL_FAILURE(SignIn("parent"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(WaitFor([] { return !RowTexts(kStudentRows, "StudentName").empty(); }));
    EXPECT_EQ(Text("Canvas/ClassroomDetails/TopBar/ClassroomName"), "My Kids");
    EXPECT_EQ(RowTexts(kStudentRows, "StudentName"), (std::vector<std::string>{"Mika"}));
    auto* details = Screen<ClassroomDetails>();
    EXPECT_FALSE(details->backButton->activeSelf());
    EXPECT_FALSE(details->sparkMenu->activeSelf());
    EXPECT_FALSE(details->viewAssignedResourcesButton->interactable());
    // Nothing of a class's assignments to view on My Kids: the button is not offered.
    EXPECT_FALSE(details->viewAssignedResourcesButton->gameObject()->activeSelf());
    EXPECT_EQ(App::reference->persistance->GetSelectedClass(), 0);
    EXPECT_EQ(App::reference->persistance->GetSelectedClassName(), "My Kids");
    EXPECT_EQ(RequestsTo("api/v2/sparks_data/"), 0);
}

// A parent taps a child on My Kids: the child's games waiting for this parent's approval
// are listed (not another child's, not one sent to the teacher); one opens on the
// per-student screen, Back returns to My Kids, and approving it there reaches the service.
TEST_F(ClassroomScreensTest, AParentTapsAChildAndApprovesTheGameTheChildSent) {
    const auto& seed = server.seeded();
    auto sent = [&](std::int64_t owner, const std::string& title, std::int64_t approver) {
        std::int64_t id = 0;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            store.Run("INSERT INTO resources(owner_id, title, description, game, status, created_at, updated_at) VALUES "
                      "(?, ?, 'Made at home', 3, 2, '2030-01-02 10:00:00', '2030-01-02 10:00:00')",
                      owner, title);
            id = store.LastInsertId();
            store.Run("INSERT INTO approvals(resource_id, approver_id, status, created_at) VALUES (?, ?, 2, '2030')", id,
                      approver);
        });
        return id;
    };
    const std::int64_t mine = sent(seed.studentId, "Farm animals quiz", seed.parentId);
    sent(seed.studentId, "For the teacher", seed.teacherId);
    sent(seed.student2Id, "Someone else's", seed.parentId);
    ASSERT_NO_FATAL_FAILURE(SignIn("parent"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    // The sign-in's loading popup goes once the children are listed.
    ASSERT_TRUE(WaitFor([] { return !RowTexts(kStudentRows, "StudentName").empty() && SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click(std::string(kStudentRows) + "/StudentItem0"));
    const std::string panel = "Canvas/ClassroomDetails/KidWork";
    ASSERT_TRUE(WaitFor([&] { return Find(panel) != nullptr && SpinnerHidden(); }));
    EXPECT_EQ(Text(panel + "/Title"), "Mika: " + LocalizationManger::Localize("kid_waiting_approval"));
    ASSERT_TRUE(WaitFor([&] { return !RowTexts(panel + "/WorkList/Content", "Title").empty(); }));
    EXPECT_EQ(RowTexts(panel + "/WorkList/Content", "Title"), (std::vector<std::string>{"Farm animals quiz"}));
    EXPECT_EQ(RowTexts(panel + "/WorkList/Content", "Game"), (std::vector<std::string>{"Quizmore"}));
    EXPECT_EQ(Find(panel + "/EmptyText"), nullptr);
    EXPECT_GE(RequestsTo("api/search_approval/"), 1);

    ASSERT_TRUE(Ui().Click(panel + "/WorkList/Content/KidWorkItem0"));
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    ASSERT_TRUE(WaitFor([&] {
        return Text("Canvas/PerStudentAssignmentDetail/TopBar/ResourceTitle") == "Farm animals quiz" && SpinnerHidden();
    }));
    auto* detail = Screen<::UI::Screens::PerStudentAssignmetDetail>();
    EXPECT_TRUE(detail->aproveButton->gameObject()->activeSelf());
    EXPECT_TRUE(detail->aproveButton->interactable());
    // Back leads where the parent came from, the panel put away.
    ASSERT_TRUE(Ui().Click("Canvas/PerStudentAssignmentDetail/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(WaitFor([] { return !RowTexts(kStudentRows, "StudentName").empty() && SpinnerHidden(); }));
    EXPECT_EQ(Find(panel), nullptr);

    ASSERT_TRUE(Ui().Click(std::string(kStudentRows) + "/StudentItem0"));
    ASSERT_TRUE(WaitFor([&] { return !RowTexts(panel + "/WorkList/Content", "Title").empty() && SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click(panel + "/WorkList/Content/KidWorkItem0"));
    ASSERT_TRUE(Lands(Name::PerStudentAssignmentDetail));
    ASSERT_TRUE(WaitFor([&] {
        return Text("Canvas/PerStudentAssignmentDetail/TopBar/ResourceTitle") == "Farm animals quiz" && SpinnerHidden();
    }));
    ASSERT_TRUE(Ui().Click("Canvas/PerStudentAssignmentDetail/ApproveButton"));
    ASSERT_TRUE(Ui().Type("Canvas/ReviseApprovePopup/Card/MessageInput", "Lovely"));
    ASSERT_TRUE(Ui().Click("Canvas/ReviseApprovePopup/Card/SubmitButton"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    EXPECT_TRUE(MessageShows(LocalizationManger::Localize("game_approved")));
    EXPECT_EQ(QueryInt("SELECT status FROM resources WHERE id = ?", mine), 6);
    ASSERT_NO_FATAL_FAILURE(Dismiss());

    // Nothing waits any more, and the panel says so.
    ASSERT_TRUE(WaitFor([] { return !RowTexts(kStudentRows, "StudentName").empty() && SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click(std::string(kStudentRows) + "/StudentItem0"));
    ASSERT_TRUE(WaitFor([&] { return Find(panel + "/EmptyText") != nullptr && SpinnerHidden(); }));
    EXPECT_TRUE(RowTexts(panel + "/WorkList/Content", "Title").empty());
    ASSERT_TRUE(Ui().Click(panel + "/CloseButton"));
    EXPECT_EQ(Find(panel), nullptr);
    EXPECT_TRUE(Shows(Name::ClassroomDetails));
}

// "My Kids" is a parent's first screen: its own Log out button leads back to the start, and the
// teacher who signs in next neither sees that button nor the parent's children.
TEST_F(ClassroomScreensTest, AParentLogsOutFromMyKidsAndTheNextTeacherSeesNoneOfIt) {
    ASSERT_NO_FATAL_FAILURE(SignIn("parent"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(WaitFor([] { return !RowTexts(kStudentRows, "StudentName").empty(); }));
    auto* details = Screen<ClassroomDetails>();
    ASSERT_TRUE(details->logoutButton->activeSelf());
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/LogoutButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));
    EXPECT_EQ(App::reference->persistance->GetUser().username, "");
    EXPECT_EQ(App::reference->persistance->GetUser().userType, "");

    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_NO_FATAL_FAILURE(OpenClass("Room 4 Readers"));
    EXPECT_FALSE(details->logoutButton->activeSelf());
    EXPECT_TRUE(details->backButton->activeSelf());
    EXPECT_EQ(Text("Canvas/ClassroomDetails/TopBar/ClassroomName"), "Room 4 Readers");
}

}  // namespace
