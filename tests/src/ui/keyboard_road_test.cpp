// The screen UI by keyboard against the stand-in service, as a teacher at a desktop uses it:
// Tab keeps to the open screen's fields, Enter sends the form and closes a message, Escape
// closes the message in front before it ever changes the screen below.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student.h"
#include "src/ui/simple_popup.h"
#include "tests/src/classroom/classroom_screens_road.h"

namespace {

using engine::input::KeyCode;
using ZeltorKorvoGames::UI::Screens::CreateClassroom;
using ZeltorKorvoGames::UI::Screens::CreateStudent;

constexpr const char* kClassRows = "Canvas/TeacherDashboard/ClassList/Content";

class KeyboardRoad : public zeltor_test::ClassroomScreensRoad {
protected:
    void TeacherOnDashboard() {
        ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
        ASSERT_TRUE(Lands(ClassroomScreenName::TeacherDashboard));
        ASSERT_TRUE(WaitFor([] { return !RowTexts(kClassRows, "ClassName").empty() && SpinnerHidden(); }));
    }

    // The field that has the keyboard, or null.
    static engine::ui::InputField* Focused() {
        for (engine::ui::Selectable* s : engine::ui::Selectable::allSelectables()) {
            auto* field = dynamic_cast<engine::ui::InputField*>(s);
            if (field != nullptr && field->isFocused()) return field;
        }
        return nullptr;
    }

    static bool Below(engine::Component* c, engine::GameObject* root) {
        for (engine::Transform* t = c != nullptr ? c->transform() : nullptr; t != nullptr; t = t->parent()) {
            if (t == root->transform()) return true;
        }
        return false;
    }

    void Key(KeyCode key) {
        Ui().PressKey(key);
        Settle(2);
    }
};

TEST_F(KeyboardRoad, TabKeepsToTheScreensFieldsAndEnterCreatesTheClassRoomAndClosesTheMessage) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/CreateClassroomButton"));
    ASSERT_TRUE(Lands(ClassroomScreenName::CreateClassroom));
    auto* create = Screen<CreateClassroom>();
    ASSERT_TRUE(WaitFor([&] { return create->ClassesTypesIDs.size() == 3; }));
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomName", "Story Time", false));
    // Tab goes round the screen's two fields only, never into a popup that is not shown.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Key(KeyCode::Tab);
        engine::ui::InputField* focused = Focused();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(Below(focused, create->gameObject())) << focused->gameObject()->name;
        EXPECT_EQ(focused, i % 2 == 0 ? create->classroomDescription.Get() : create->classroomName.Get());
    }
    // The description has the keyboard again: what is typed goes there.
    Key(KeyCode::Tab);
    ASSERT_EQ(Focused(), create->classroomDescription.Get());
    Ui().input().TypeText("Stories and songs");
    Settle(2);
    EXPECT_EQ(create->classroomDescription->text(), "Stories and songs");
    EXPECT_EQ(create->classroomName->text(), "Story Time");
    // Enter in the last field sends the form.
    Key(KeyCode::Return);
    ASSERT_TRUE(Lands(ClassroomScreenName::TeacherDashboard)) << MessageBody();
    ASSERT_TRUE(WaitFor([] { return MessageShows("Your classroom 'Story Time' has been successfully created."); }))
        << MessageBody();
    EXPECT_EQ(SimplePopup::instance->popupTitle->text(), "CLASSROOM CREATED");
    // Enter presses the message's OK.
    Key(KeyCode::Return);
    ASSERT_TRUE(WaitFor([] { return !SimplePopup::instance->Popup->activeSelf(); }, 200));
    EXPECT_TRUE(Shows(ClassroomScreenName::TeacherDashboard));
    ASSERT_TRUE(WaitFor([] {
        const auto names = RowTexts(kClassRows, "ClassName");
        return std::find(names.begin(), names.end(), "Story Time") != names.end();
    }));
}

TEST_F(KeyboardRoad, EscapeClosesTheMessageInFrontBeforeItLeavesTheScreen) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/ClassList/Content/ClassroomItem0"));
    ASSERT_TRUE(Lands(ClassroomScreenName::ClassroomDetails));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AddStudentButton"));
    ASSERT_TRUE(Lands(ClassroomScreenName::CreateStudent));
    auto* student = Screen<CreateStudent>();
    ASSERT_TRUE(WaitFor([&] { return !student->gradeIDs.empty(); }));
    // A first name of blanks is refused with a message over the form.
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/FirstName", "  "));
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/LastName", "Diaz"));
    Settle(2);
    ASSERT_TRUE(Ui().Click("Canvas/CreateStudent/CreateButton"));
    ASSERT_TRUE(WaitFor([] { return MessageShows("first name is invalid"); }));
    // Escape closes the message and leaves the form as it was.
    Key(KeyCode::Escape);
    ASSERT_TRUE(WaitFor([] { return !SimplePopup::instance->Popup->activeSelf(); }, 200));
    Settle(30);
    EXPECT_TRUE(Shows(ClassroomScreenName::CreateStudent));
    EXPECT_EQ(student->studentLastname->text(), "Diaz");
    // With nothing in front, Escape goes back.
    Key(KeyCode::Escape);
    EXPECT_TRUE(Lands(ClassroomScreenName::ClassroomDetails));
}

TEST_F(KeyboardRoad, EnterInTheUserNameSignsInAndTabReachesThePassword) {
    const auto& account = server.config().seedAccounts.at("teacher");
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/LoginButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Login));
    ASSERT_TRUE(Ui().Type("Canvas/LoginScreen/Password", account.password, false));
    // Shift+Tab from the password goes up to the user name.
    Ui().input().KeyDown(KeyCode::LeftShift);
    Key(KeyCode::Tab);
    Ui().input().KeyUp(KeyCode::LeftShift);
    ASSERT_NE(Focused(), nullptr);
    EXPECT_EQ(Focused()->gameObject()->name, "Username");
    Ui().input().TypeText(account.username);
    Settle(2);
    Key(KeyCode::Return);
    EXPECT_TRUE(Lands(ClassroomScreenName::TeacherDashboard)) << MessageBody();
}

}  // namespace
