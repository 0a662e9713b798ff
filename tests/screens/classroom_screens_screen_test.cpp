// The screen UI's class-room screens and popups as a teacher sees them on the 540x960
// portrait screen, drawn offscreen by the SDL renderer, in each offered language: every
// named control on screen and apart from the others, every text fitting and legible.
// The dashboard, a class room's details and the forms that create class rooms and students.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/color32.h"
#include "engine/math/rect.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/data/class_info.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/classroom/screens/teacher_dashboard.h"
#include "src/data/catalogue_records.h"
#include "src/data/classroom_records.h"
#include "src/ui/screen_manager.h"
#include "tests/screens/classroom_screens_support.h"

namespace classroomscreens {
namespace {

using zeltor_screens::ScreenPlayer;
using namespace ZeltorKorvoGames::UI::Screens;
using Name = ClassroomScreenName;

// Shows two class rooms, one with picture, students and counts and one with little more than a
// name, so that the filled and the bare row can be compared. The records are handed over directly
// instead of being loaded.
TEST_P(ClassroomScreensScreen, Dashboard) {
    auto* root = Reveal(Name::TeacherDashboard);
    auto* dashboard = manager->GetScreen<TeacherDashboard>();
    auto first = std::make_shared<ClassInfo>();
    first->className = "Room 4 Readers";
    first->students = {Kid("Mika", 40, 1), Kid("Leo", 0, 2)};
    // Sparks and assignments are texts, so "not known" can be told apart from zero by leaving them
    // empty, as the second class room does.
    first->sparks = "12";
    first->assignments = "7";
    first->imageURL = WritePicture(Media(), "class.png", 240, 170, 40);
    auto second = std::make_shared<ClassInfo>();
    // The long name with an accent tries the width of the row and the font's glyphs in both
    // languages.
    second->className = "Exploradores de matemáticas";
    dashboard->RefreshList({first, second});
    // The button is switched on by hand because it is among the controls that must be readable
    // below.
    dashboard->createResourceButton->SetActive(true);
    screen.StepFrames(10);
    auto* picture = Child(root, "ClassList/Content/ClassroomItem0")->GetComponent<RemotePicture>();
    // The picture must have loaded before its place beside the texts can be judged; two more
    // frames then draw it.
    ASSERT_TRUE(screen.RunUntil([&] { return picture->loaded(); }));
    screen.StepFrames(2);
    ExpectReadable(root, "dashboard",
                   {"TopBar", "ClassList", "CreateClassroomButton", "AssignResourceButton", "CreateResourceButton"});
    // The picture beside the name and counts, none of them covered.
    ScreenPlayer::ExpectLaidOut({Child(root, "ClassList/Content/ClassroomItem0/ClassImage"),
                                 Child(root, "ClassList/Content/ClassroomItem0/ClassName"),
                                 Child(root, "ClassList/Content/ClassroomItem0/StudentsCount"),
                                 Child(root, "ClassList/Content/ClassroomItem0/AssignmentsCount")});
    // A class room without a picture shows none.
    EXPECT_FALSE(Child(root, "ClassList/Content/ClassroomItem1/ClassImage")->activeSelf());
    // Counts the list does not carry stay blank while they load, never a made-up zero.
    EXPECT_EQ(Child(root, "ClassList/Content/ClassroomItem1/SparksCount")->GetComponent<engine::ui::Text>()->text(), "");
    // The known count is shown as given, in contrast to the blank one of the second row.
    EXPECT_EQ(Child(root, "ClassList/Content/ClassroomItem0/SparksCount")->GetComponent<engine::ui::Text>()->text(), "12");
    // The number of students comes from the list itself, so an empty list gives a real "0" where
    // the missing spark count stays blank.
    EXPECT_EQ(Child(root, "ClassList/Content/ClassroomItem1/StudentsCount")->GetComponent<engine::ui::Text>()->text(), "0");
}

// Fills the class room's page by hand with a name, two counts and two students, only one of whom
// has a picture. It then checks the rows and how well the scores stand out from their badges.
TEST_P(ClassroomScreensScreen, ClassDetails) {
    auto* root = Reveal(Name::ClassroomDetails);
    auto* details = manager->GetScreen<ClassroomDetails>();
    details->classroomName->SetText("Room 4 Readers");
    details->sparksCount->SetText("1");
    details->assignedResourcesCount->SetText("2");
    auto mika = Kid("Mika", 40, 1);
    mika.avatar = WritePicture(Media(), "mika.png", 90, 200, 120);
    // The second argument of Kid is the score: Leonardo's 85 must appear as "85%" on the badge of
    // the second row.
    details->RefreshStudentslList({mika, Kid("Leonardo", 85, 2)});
    auto* avatar = Child(root, "StudentList/Content/StudentItem0")->GetComponent<RemotePicture>();
    // Only Mika's avatar is waited for, as Leonardo has none to load.
    ASSERT_TRUE(screen.RunUntil([&] { return avatar->loaded(); }));
    screen.StepFrames(10);
    ExpectReadable(root, "class_details",
                   {"TopBar", "SparksLabel", "SparksCount", "AssignedLabel", "AssignedCount", "StudentList",
                    "AddStudentButton", "AssignResourceButton", "SparkMenu/AssignSparkButton", "SparkMenu/ViewSparksButton",
                    "ViewAssignedButton"});
    EXPECT_EQ(Child(root, "StudentList/Content/StudentItem1/ScoreButton/Text")->GetComponent<engine::ui::Text>()->text(),
              "85%");
    ScreenPlayer::ExpectLaidOut({Child(root, "StudentList/Content/StudentItem0/Avatar"),
                                 Child(root, "StudentList/Content/StudentItem0/StudentName"),
                                 Child(root, "StudentList/Content/StudentItem0/ScoreButton")});
    // Leonardo has no picture, so his avatar must be switched off rather than leave an empty
    // frame.
    EXPECT_FALSE(Child(root, "StudentList/Content/StudentItem1/Avatar")->activeSelf());
    // A score the teacher cannot change here still stands out from its badge as drawn.
    for (const char* row : {"StudentItem0", "StudentItem1"}) {
        SCOPED_TRACE(row);
        auto* badge = Child(root, std::string("StudentList/Content/") + row + "/ScoreButton");
        ASSERT_NE(badge, nullptr);
        const engine::Rect r = ScreenPlayer::ScreenRect(badge);
        // The badge's colour is read from the drawn screen two pixels inside its corner, clear of
        // the outermost edge. This catches a tint applied while drawing, which the button's own
        // colour setting would not show.
        const engine::Color32 face = screen.At(static_cast<int>(r.x + 2), static_cast<int>(r.y + 2));
        // White stands in for the score's colour instead of being read from the text, so this line
        // has to change if the scores are ever drawn in another colour.
        EXPECT_GE(ScreenPlayer::Contrast(engine::Color32(engine::Color::White()), face), 3.0) << face;
    }
}

// Checks the two creation forms one after the other, each with choices given by hand for its
// dropdown. The records carry an English and a Spanish name, so each language has its own captions
// to show.
TEST_P(ClassroomScreensScreen, CreateClassroomAndStudent) {
    auto* root = Reveal(Name::CreateClassroom);
    auto* create = manager->GetScreen<CreateClassroom>();
    ZeltorKorvo::Models::ClassesTypesList types;
    types.classes.resize(2);
    types.classes[0].id = 1;
    types.classes[0].name = "Classroom";
    // The accented name makes the Spanish run draw a glyph that the English one lacks here.
    types.classes[0].name_es = "Salón de clases";
    types.classes[1].id = 2;
    types.classes[1].name = "Club";
    types.classes[1].name_es = "Club";
    create->AddDropdownClassesTypes(types);
    screen.StepFrames(5);
    ExpectReadable(root, "create_classroom",
                   {"TopBar", "ClassroomName", "ClassroomDescription", "TypeLabel", "ClassType", "CreateButton"});
    // Nothing has been typed into the form, so the create button must still be off even though
    // class types are available.
    EXPECT_FALSE(create->createButton->interactable());

    auto* studentRoot = Reveal(Name::CreateStudent);
    auto* student = manager->GetScreen<CreateStudent>();
    ZeltorKorvo::Models::GradeSubjectsList2 grades;
    grades.GradeSubjectList.resize(1);
    grades.GradeSubjectList[0].id = 7;
    grades.GradeSubjectList[0].name = "Grade 1";
    // The Spanish grade uses the ordinal sign, another glyph that the font must provide.
    grades.GradeSubjectList[0].name_es = "1.º";
    student->AddGradesDropdown(grades);
    screen.StepFrames(5);
    ExpectReadable(studentRoot, "create_student",
                   {"TopBar", "FirstName", "LastName", "GradeLabel", "Grade", "NoGradesText", "CreateButton"});
}

// Runs each test of this fixture in both languages, also those in the assign popup and assignments
// tests. The fixture needs no second instantiation there, which would only run them again.
INSTANTIATE_TEST_SUITE_P(Languages, ClassroomScreensScreen, ::testing::Values("en", "es"));

}  // namespace
}  // namespace classroomscreens
