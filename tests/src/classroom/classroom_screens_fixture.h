#pragma once

// The class-room screens' end-to-end tests: the screen UI booted against the stand-in
// service, with helpers to reach a teacher's dashboard, a class room, an assignment's
// student rows and a resource's detail, and to change what the service holds. The helpers
// are compiled once in the test support library.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/services.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/data/screen_resource.h"
#include "tests/src/classroom/classroom_screens_road.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace ZeltorKorvoGames::UI::Popups {
class AssignResourcePopup;
}  // namespace ZeltorKorvoGames::UI::Popups

namespace ZeltorKorvoGames::UI::Screens {
class AssignedResourcesScreen;
class AssignmentDetails;
class ClassroomDetails;
class CreateClassroom;
class CreateResourceScreen;
class CreateStudent;
class ResourceDetailScreen;
class ResourceListScreen;
class StudentItem;
class TeacherDashboard;
}  // namespace ZeltorKorvoGames::UI::Screens

namespace classroomtest {

inline constexpr const char* kClassRows = "Canvas/TeacherDashboard/ClassList/Content";
inline constexpr const char* kStudentRows = "Canvas/ClassroomDetails/StudentList/Content";
inline constexpr const char* kAssignmentRows = "Canvas/AssignedResourcesScreen/AssignmentList/Content";
inline constexpr const char* kDetailRows = "Canvas/AssignmentDetails/StudentList/Content";

using Name = ClassroomScreenName;
// The screens the tests over this fixture name; each source includes those it drives.
using ZeltorKorvoGames::UI::Popups::AssignResourcePopup;
using ZeltorKorvoGames::UI::Screens::AssignedResourcesScreen;
using ZeltorKorvoGames::UI::Screens::AssignmentDetails;
using ZeltorKorvoGames::UI::Screens::ClassroomDetails;
using ZeltorKorvoGames::UI::Screens::CreateClassroom;
using ZeltorKorvoGames::UI::Screens::CreateResourceScreen;
using ZeltorKorvoGames::UI::Screens::CreateStudent;
using ZeltorKorvoGames::UI::Screens::StudentItem;
using ZeltorKorvoGames::UI::Screens::TeacherDashboard;

bool Contains(const std::vector<std::string>& list, const std::string& value);

// Keeps what the app copies.
class RecordingClipboard final : public engine::platform::Clipboard {
public:
    bool SetText(const std::string& copied) override {
        text = copied;
        return true;
    }
    std::string text;
};

class ClassroomScreensTest : public zeltor_test::ClassroomScreensRoad {
protected:
    void SetUp() override;

    struct Account {
        std::string username, password;
    };

    static std::string AskBody();

    // The user name and password of the account popup, once it shows.
    Account ShownAccount();

    // From "Assign a resource" on the class's details: the resource list, and the detail of
    // its first card, opened by a tap (or, without `touch`, by a click).
    struct OpenedDetail {
        ZeltorKorvoGames::UI::Screens::ResourceListScreen* list = nullptr;
        ZeltorKorvoGames::UI::Screens::ResourceDetailScreen* detail = nullptr;
        ZeltorKorvoGames::Core::Resource resource;
    };
    void OpenFirstDetailFromClass(const std::string& className, bool touch, OpenedDetail* out);

    void SignInWith(const std::string& username, const std::string& password);

    std::shared_ptr<RecordingClipboard> clipboard = std::make_shared<RecordingClipboard>();

    // Signs the teacher in and waits for the class rows.
    void TeacherOnDashboard(const std::string& role = "teacher");

    int RowIndex(const std::string& contentPath, const std::string& child, const std::string& text) const;

    // Opens a class room of the dashboard by its row and waits for its counts.
    void OpenClass(const std::string& name);

    std::string Text(const std::string& path) const;

    std::int64_t QueryInt(const std::string& sql, std::int64_t arg);

    // The seeded student makes a resource for the class's spark and sends it to the
    // teacher for review, as the student's own screens would.
    std::int64_t StudentAnswersTheSpark();

    // From the class details to the spark assignment's student rows.
    void OpenSparkStudents(const std::string& sparkTitle);

    ZeltorKorvoGames::UI::Popups::AssignResourcePopup* Popup();

    // The service answers the path's requests with a server error, which the web layer logs.
    void RefuseWith500(const std::string& path);

    // An object that may be inactive, by its active parent's path and its own name.
    static engine::GameObject* FindAny(const std::string& path);

    // The picture of a row (or of any object holding one), once it has arrived.
    static bool PictureShown(const std::string& path);

    // Gives the student's resource the pictures and sounds of a seeded resource that has them.
    void GiveMedia(std::int64_t resource);
};

}  // namespace classroomtest
