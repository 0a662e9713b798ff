// The screen UI's class-room screens as the menu scene makes them: every screen, popup and
// presenter is given the registry's services and the hub's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/services.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/anim/animator.h"
#include "src/classroom/screens/assign_resource_popup.h"
#include "src/classroom/screens/kid_work_panel.h"
#include "src/core/app.h"
#include "src/core/zeltor_lib.h"
#include "src/ui/app_screens.h"
#include "src/classroom/screens/assigned_resources_screen.h"
#include "src/classroom/screens/assignment_details.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student.h"
#include "src/classroom/screens/per_student_assignmet_detail.h"
#include "src/classroom/screens/post_resource_score_modern.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/classroom/screens/remote_sound.h"
#include "src/classroom/screens/revise_approve_popup.h"
#include "src/classroom/screens/teacher_dashboard.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/web/web_api.h"
#include "tests/src/classroom/classroom_screens_fixture.h"

namespace {

using namespace classroomtest;

// The menu scene makes every class-room screen, popup and presenter with the registry's
// services and the hub's: one left without them would show nothing or send nothing.
TEST_F(ClassroomScreensTest, EveryScreenIsMadeWithTheRegistrysServices) {
    using namespace ZeltorKorvoGames::UI::Screens;
    using ZeltorKorvoGames::UI::Popups::AssignResourcePopup;
    using ZeltorKorvoGames::UI::Popups::ReviseApprovePopup;
    // The registry is the yardstick for everything below. These checks are ASSERTs because the
    // pointers are dereferenced right after, so a missing one has to end the test rather than
    // crash it.
    App* registry = App::reference;
    ASSERT_NE(registry, nullptr);
    ASSERT_NE(registry->persistance, nullptr);
    ASSERT_TRUE(ZeltorKorvo::ZeltorLib::IsUp());
    // Taken as a raw pointer so that it can be compared with what each screen and presenter holds,
    // which is unwrapped with get() as well.
    auto* history = registry->Part<AppScreens>().screenHistoryManager.get();
    ASSERT_NE(history, nullptr);
    // Every entry must be filled before anything is compared: two null pointers are equal, so a
    // service missing from both the registry and a screen would otherwise pass. The !! turns
    // pointers of different types into bools that one list can hold.
    for (bool filled : {!!registry->localization, !!registry->networkService, !!registry->classroomService,
                        !!registry->studentService, !!registry->resourceService, !!registry->resourcesService,
                        !!registry->approvalServiice, !!registry->sparkDownloaderAdapter,
                        !!registry->resourceDownloaderAdapter, !!registry->audioService, ZeltorKorvo::ZeltorLib::IsUp()}) {
        ASSERT_TRUE(filled);
    }
    // What every class-room component holds: the registry's entries, the menu's manager
    // and the hub's services.
    auto expectTheRegistrys = [&](const ClassroomServices& services, const char* what) {
        // The same checks run for every component, so a failure inside would point at the same
        // line each time; the trace adds which component it was. Only EXPECTs are used, so one run
        // reports every wrong field of a component.
        SCOPED_TRACE(what);
        EXPECT_EQ(services.persistance, registry->persistance);
        EXPECT_EQ(services.localization, registry->localization);
        EXPECT_EQ(services.networkService, registry->networkService);
        EXPECT_EQ(services.classroomService, registry->classroomService);
        EXPECT_EQ(services.studentService, registry->studentService);
        EXPECT_EQ(services.resourceService, registry->resourceService);
        EXPECT_EQ(services.resourcesService, registry->resourcesService);
        // The two sides spell some members differently: approvalServiice in the registry is
        // approvalService here, and the two downloader adapters lose their suffix.
        EXPECT_EQ(services.approvalService, registry->approvalServiice);
        EXPECT_EQ(services.sparkDownloader, registry->sparkDownloaderAdapter);
        EXPECT_EQ(services.resourceDownloader, registry->resourceDownloaderAdapter);
        EXPECT_EQ(services.audioService, registry->audioService);
        EXPECT_EQ(services.screenHistoryManager.get(), history);
        EXPECT_EQ(services.registry, registry);
        // The manager comes from the test fixture, not from the registry.
        EXPECT_EQ(services.screens.Get(), manager);
        // The hub hands these out by reference, so their addresses are compared: a component must
        // hold the hub's own object, and an equal copy would fail.
        EXPECT_EQ(services.service, &ZeltorKorvo::ZeltorLib::Service());
        EXPECT_EQ(services.webAPI.Get(), &ZeltorKorvo::ZeltorLib::WebAPI());
        EXPECT_EQ(services.store, &ZeltorKorvo::ZeltorLib::Store());
    };

    auto* dashboard = manager->GetScreen<TeacherDashboard>();
    ASSERT_NE(dashboard, nullptr);
    expectTheRegistrys(dashboard->services(), "dashboard");
    // A presenter keeps its own handles beside the screen's services(), so a screen that passes
    // the check above can still have a presenter without them. That is why the presenters are
    // looked at separately here and below.
    EXPECT_EQ(dashboard->presenter().webAPI.Get(), &ZeltorKorvo::ZeltorLib::WebAPI());

    auto* details = manager->GetScreen<ClassroomDetails>();
    ASSERT_NE(details, nullptr);
    expectTheRegistrys(details->services(), "class details");
    EXPECT_EQ(details->presenter().classroomService, registry->classroomService);
    EXPECT_EQ(details->presenter().screenHistoryManager.get(), history);

    auto* newClass = manager->GetScreen<CreateClassroom>();
    ASSERT_NE(newClass, nullptr);
    expectTheRegistrys(newClass->services(), "new class room");
    EXPECT_EQ(newClass->presenter().classroomService, registry->classroomService);
    // This presenter is also checked for localization, besides the service it creates class rooms
    // with.
    EXPECT_EQ(newClass->presenter().localization, registry->localization);

    auto* newStudent = manager->GetScreen<CreateStudent>();
    ASSERT_NE(newStudent, nullptr);
    expectTheRegistrys(newStudent->services(), "new student");
    EXPECT_EQ(newStudent->presenter().studentService, registry->studentService);

    auto* assigned = manager->GetScreen<AssignedResourcesScreen>();
    ASSERT_NE(assigned, nullptr);
    expectTheRegistrys(assigned->services(), "assigned list");
    // This one is resourcesService, the plural; the presenter of one student's resource further
    // down takes resourceService. They are two separate registry entries and easy to swap.
    EXPECT_EQ(assigned->presenter().resourcesService, registry->resourcesService);
    EXPECT_EQ(assigned->presenter().screenHistoryManager.get(), history);

    auto* assignment = manager->GetScreen<AssignmentDetails>();
    ASSERT_NE(assignment, nullptr);
    expectTheRegistrys(assignment->services(), "assignment details");

    // The leading :: picks the UI::Screens namespace at global scope; the other screens here come
    // from ZeltorKorvoGames::UI::Screens.
    auto* work = manager->GetScreen<::UI::Screens::PerStudentAssignmetDetail>();
    ASSERT_NE(work, nullptr);
    expectTheRegistrys(work->services(), "one student's resource");
    // In this presenter the name service stands for the registry's resourceService, while the
    // field of that name in ClassroomServices is the hub's service.
    EXPECT_EQ(work->presenter().service, registry->resourceService);
    EXPECT_EQ(work->presenter().screenHistoryManager.get(), history);
    // Its picture and sound come from the hub's service; the sound plays through the registry's audio.
    ASSERT_TRUE(work->resourceIcon && work->resourceAudio);
    EXPECT_EQ(work->resourceIcon->webAPI.Get(), &ZeltorKorvo::ZeltorLib::WebAPI());
    EXPECT_EQ(work->resourceAudio->webAPI.Get(), &ZeltorKorvo::ZeltorLib::WebAPI());
    EXPECT_EQ(work->resourceAudio->audioService, registry->audioService);

    // The popups and the kid's work panel are not asked of the manager but found by their type
    // among the engine's objects. Each must exist already, without having been opened by this
    // test.
    auto* assign = engine::Object::FindObjectOfType<AssignResourcePopup>(true);
    ASSERT_NE(assign, nullptr);
    expectTheRegistrys(assign->services(), "assign popup");
    auto* review = engine::Object::FindObjectOfType<ReviseApprovePopup>(true);
    ASSERT_NE(review, nullptr);
    expectTheRegistrys(review->services(), "review popup");
    auto* score = engine::Object::FindObjectOfType<PostResourceScoreModern>(true);
    ASSERT_NE(score, nullptr);
    expectTheRegistrys(score->services(), "score popup");
    auto* kidWork = engine::Object::FindObjectOfType<KidWorkPanel>(true);
    ASSERT_NE(kidWork, nullptr);
    expectTheRegistrys(kidWork->services(), "kid's work panel");

    // The helpers the screens share speak through the same registry and manager.
    EXPECT_EQ(ClassroomPopups::Screens(), manager);
    // Equality alone would also hold if both sides merely gave the key back for an unknown text,
    // so the next check demands something other than the key itself.
    EXPECT_EQ(ClassroomPopups::Text("no_reflection"), registry->localization->GetText("no_reflection"));
    EXPECT_NE(ClassroomPopups::Text("no_reflection"), "no_reflection");
}

}  // namespace
