// The registry's session router: the stored session's role picks the screen.
#include "src/accounts/screens/autologin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/src/fake_persistance.h"

namespace {

// Keeps the calls in the order they come, so a test sees a second or a wrong screen call as well
// as a missing one.
class RecordingView : public IAutologinView {
public:
    void ShowStartScreen() override { shown.push_back("start"); }
    void ShowTeacherScreen() override { shown.push_back("teacher"); }
    void ShowParentScreen() override { shown.push_back("parent"); }
    void ShowStudentScreen() override { shown.push_back("student"); }
    std::vector<std::string> shown;
};

TEST(AutologinRouting, TheStoredRoleChoosesTheScreen) {
    struct Case {
        const char* role;  // nullptr: no session stored
        const char* screen;
    };
    // Roles are matched exactly: "Teacher" with a capital does not count as "teacher" and ends on
    // the start screen, as "guest" does.
    const Case cases[] = {
        {"teacher", "teacher"}, {"student", "student"}, {"parent", "parent"}, {"guest", "start"},
        {"", "start"},          {"Teacher", "start"},   {nullptr, "start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role != nullptr ? c.role : "(no session)");
        FakePersistance persistance;
        // For the nullptr case nothing is saved, so the router meets a store without a session.
        if (c.role != nullptr) persistance.SaveSessionData(SessionData{c.role});
        RecordingView view;
        Autologin router;
        router.view = &view;
        router.persistance = &persistance;
        router.Start();
        // Comparing with a one-element list also proves that Start shows exactly one screen.
        EXPECT_EQ(view.shown, std::vector<std::string>{c.screen});
    }
}

// Each router lacks one of its two parts. The first could still show a screen but has no session
// to read; the second has a teacher session but no view, so Start must return without using it.
TEST(AutologinRouting, WithoutAViewOrStoreNothingHappens) {
    FakePersistance persistance;
    persistance.SaveSessionData(SessionData{"teacher"});
    RecordingView view;
    Autologin noStore;
    noStore.view = &view;
    noStore.Start();
    Autologin noView;
    noView.persistance = &persistance;
    noView.Start();
    EXPECT_TRUE(view.shown.empty());
}

}  // namespace
