/*
 * Checks the App registry and its service adapters in two settings: booted with the hub through
 * BootedApp, and built directly by BuildApp::CreateApp in a bare harness scene. The booted tests
 * follow App::reference and its managers through scene changes and teardown, and check that the
 * adapters share the hub's objects by comparing addresses. The last test builds the same adapters
 * with the hub down, where their service pointers are null. Tests that use the hub's services must
 * boot to the Start scene first.
 */
#include "src/core/app.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "src/app/build_app.h"
#include "src/core/approval_service_adapter.h"
#include "src/core/assignment_service_adapter.h"
#include "src/core/audio_service_adapter.h"
#include "src/core/auth_service_adapter.h"
#include "src/core/grades_subjects_adapter.h"
#include "src/core/graphics_bank_service.h"
#include "src/core/network_service_adapter.h"
#include "src/core/resource_downloader_adapter.h"
#include "src/core/resource_service_adapter.h"
#include "src/core/resources_service_adapter.h"
#include "src/core/spark_downloader_adapter.h"
#include "src/core/student_service_adapter.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/data/error_info.h"
#include "src/data/screen_search_filter.h"
#include "src/data/user.h"
#include "src/storage/persistance_adapter.h"
#include "src/ui/app_screens.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"
#include "src/ui/screen_name.h"
#include "src/app/start_scene.h"
#include "tests/src/core/app_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;

// Saved state for one screen. It derives from ScreenData so the history can hold it, and
// GetScreenData<ListData> hands it back with its own type.
struct ListData : ScreenData {
    int page = 0;
};

TEST(App, TheRegistryIsBuiltOnceAndKeepsItsHistoryUntilThePlayerGoes) {
    // Held by pointer so that the test can destroy the whole app partway through and still look at
    // the static references afterwards.
    auto app = std::make_unique<zeltor_test::BootedApp>();
    ASSERT_TRUE(app->BootToStart());
    App* registry = App::reference;
    ASSERT_NE(registry, nullptr);
    ASSERT_NE(registry->Part<AppScreens>().screenHistoryManager, nullptr);
    EXPECT_NE(registry->localization, nullptr);
    EXPECT_EQ(ScreenHistoryManager::instance, registry->Part<AppScreens>().screenHistoryManager.get());
    EXPECT_FALSE(registry->Part<AppScreens>().screenManager);  // the menu of windows has no screens
    // Kept as a raw address for the comparison after the second boot; it may be used only while
    // the registry still holds this manager.
    auto* history = registry->Part<AppScreens>().screenHistoryManager.get();
    auto record = std::make_shared<ListData>();
    record->page = 4;
    // The expectation has to be in place before SetScreenData writes the line. The log names the
    // screen ResourceList, without the Screen suffix of the enum value.
    app->h.ExpectLog(engine::LogLevel::Info, "Saved Screen: ResourceList");
    history->SetScreenData(ScreenName::ResourceListScreen, record);

    // Starting the first scene again makes a second hub, which gives way: same registry,
    // same history, same records.
    engine::SceneManager::LoadScene("Boot");
    // Wait until Boot is the active scene, so the second BootToStart begins from the first scene
    // and not from the Start scene that the first boot left behind.
    ASSERT_TRUE(app->h.RunUntil([] { return engine::SceneManager::activeSceneName() == "Boot"; }, 5));
    ASSERT_TRUE(app->BootToStart());
    EXPECT_EQ(App::reference, registry);
    EXPECT_EQ(registry->Part<AppScreens>().screenHistoryManager.get(), history);
    // This compares shared pointers, so the very same record has to come back; a copy with page 4
    // would fail.
    EXPECT_EQ(history->GetScreenData<ListData>(ScreenName::ResourceListScreen), record);

    // Nothing of it outlives the player.
    app.reset();
    // Both statics must be null once the app is gone, or later code could follow them into freed
    // objects.
    EXPECT_EQ(App::reference, nullptr);
    EXPECT_EQ(ScreenHistoryManager::instance, nullptr);
}

TEST(App, TheScreenMenuHandsItsManagerToTheRegistry) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    // NewStart is the scene that has a ScreenManager. The Start scene reached by booting has none,
    // so the registry's handle is empty until this load.
    engine::SceneManager::LoadScene(ZeltorKorvo::UI::NewStartScene::kName);
    ASSERT_TRUE(app.h.RunUntil([] { return engine::SceneManager::activeSceneName() == "NewStart"; }, 5));
    auto* manager = engine::Object::FindObjectOfType<ScreenManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(App::reference->Part<AppScreens>().screenManager.Get(), manager);
    // Leaving the scene leaves the registry without a manager, not with a dangling one.
    engine::SceneManager::LoadScene(ZeltorKorvo::UI::StartScene::kName);
    ASSERT_TRUE(app.h.RunUntil([] { return engine::SceneManager::activeSceneName() == "Start"; }, 5));
    EXPECT_FALSE(App::reference->Part<AppScreens>().screenManager);
}

TEST(BuildApp, TakesTheScreenManagerOfTheCurrentScene) {
    engine::testing::Harness h;
    ScreenManager* manager = nullptr;
    // The manager is created while the scene loads, so it already exists when CreateApp looks for
    // one.
    h.LoadScene("Menu", [&](engine::Scene&) {
        manager = engine::GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
    });
    // Declared after the harness, so it is destroyed first, while the harness is still there.
    auto app = ZeltorLibAdapter::BuildApp::CreateApp();
    EXPECT_EQ(App::reference, app.get());
    EXPECT_EQ(app->Part<AppScreens>().screenManager.Get(), manager);
    EXPECT_EQ(ScreenHistoryManager::instance, app->Part<AppScreens>().screenHistoryManager.get());
}

TEST(BuildApp, ThePersistenceServiceReadsTheHubsUser) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    ASSERT_NE(dynamic_cast<PersistanceAdapter*>(App::reference->persistance.get()), nullptr);
    ASSERT_TRUE(ZeltorLib::IsUp());
    EXPECT_EQ(App::reference->persistance->GetUserType(), "");
    // The user data is set after the registry was built, so the adapter has to read the hub's user
    // at call time: group "parent" comes out as the user type and id 12 as userID.
    ZeltorKorvo::Models::UserData data;
    data.id = 12;
    data.username = "ana";
    data.group = "parent";
    ZeltorLib::User().SetData(data);
    EXPECT_EQ(App::reference->persistance->GetUserType(), "parent");
    EXPECT_EQ(App::reference->persistance->GetUser().userID, 12);
}

TEST(BuildApp, SigningOutLeavesNothingOfTheUserForTheNextSession) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    // This reference is taken before Logout and used after it, so the test relies on sign-out
    // emptying the same object in place, not replacing it.
    auto& persistance = *App::reference->persistance;
    ZeltorKorvo::Models::UserData data;
    data.id = 12;
    data.username = "ana";
    ZeltorLib::User().SetData(data);
    // The counts and the class id are nonzero, so the zeros expected after Logout can only come
    // from a reset.
    ZeltorLib::User().SetAssignmentCount(4);
    ZeltorLib::User().SetToReviewCount(2);
    ZeltorLib::User().gradeButtonSelected = "3";
    persistance.SaveSessionData(SessionData{"teacher"});
    // A default resource is enough, because the check afterwards is only whether any edit data is
    // left.
    persistance.SaveEditData(ZeltorKorvoGames::Core::Resource{});
    persistance.SetSelectedClass(44);

    // One call has to clear both sides: the hub's user with its counts, and the session, edit and
    // class values kept by the persistence service.
    ZeltorLib::Instance().Logout();
    EXPECT_FALSE(ZeltorLib::User().HasData());
    EXPECT_EQ(ZeltorLib::User().AssignmentCount(), 0);
    EXPECT_EQ(ZeltorLib::User().ToReviewCount(), 0);
    EXPECT_EQ(ZeltorLib::User().gradeButtonSelected, "");
    EXPECT_EQ(persistance.LoadSessionData(), nullptr);
    EXPECT_EQ(persistance.GetEditResourceData(), nullptr);
    EXPECT_EQ(persistance.GetSelectedClass(), 0);
}

// The registry's entries by their adapter types; a failed cast is a wrong entry.
struct Adapters {
    // A dynamic_cast of a null pointer is also null, so a missing entry shows up the same way as
    // one of the wrong type. The constructor itself does not fail; the caller finds out through
    // AllThere().
    explicit Adapters(App& app)
        : student(dynamic_cast<StudentServiceAdapter*>(app.studentService.get())),
          auth(dynamic_cast<AuthServiceAdapter*>(app.authService.get())),
          resources(dynamic_cast<ResourcesServiceAdapter*>(app.resourcesService.get())),
          resource(dynamic_cast<ResourceServiceAdapter*>(app.resourceService.get())),
          sparks(dynamic_cast<SparkDownloaderAdapter*>(app.sparkDownloaderAdapter.get())),
          assigned(dynamic_cast<ResourceDownloaderAdapter*>(app.resourceDownloaderAdapter.get())),
          audio(dynamic_cast<AudioServiceAdapter*>(app.audioService.get())),
          approval(dynamic_cast<ApprovalServiceAdapter*>(app.approvalServiice.get())),
          assignment(dynamic_cast<AssignmentServiceAdapter*>(app.assignmentService.get())),
          grades(dynamic_cast<GradesSubjectsAdapter*>(app.gradesSubjectService.get())),
          network(dynamic_cast<NetworkServiceAdapter*>(app.networkService.get())),
          graphics(dynamic_cast<GraphicsBankService*>(app.graphicsBankService.get())) {}

    // Assert this before using the pointers below, since the tests dereference them without
    // further checks.
    bool AllThere() const {
        return student && auth && resources && resource && sparks && assigned && audio && approval && assignment &&
               grades && network && graphics;
    }

    // These pointers are borrowed from the registry and are valid only while it lives.
    StudentServiceAdapter* student;
    AuthServiceAdapter* auth;
    ResourcesServiceAdapter* resources;
    // Not the same adapter as resources above: this one keeps its hub pointers in a nested
    // services member, while resources holds them directly.
    ResourceServiceAdapter* resource;
    SparkDownloaderAdapter* sparks;
    ResourceDownloaderAdapter* assigned;
    AudioServiceAdapter* audio;
    ApprovalServiceAdapter* approval;
    AssignmentServiceAdapter* assignment;
    GradesSubjectsAdapter* grades;
    NetworkServiceAdapter* network;
    GraphicsBankService* graphics;
};

TEST(BuildApp, EveryAdapterIsMadeWithTheHubsServices) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    ASSERT_NE(App::reference, nullptr);
    const Adapters a(*App::reference);
    ASSERT_TRUE(a.AllThere());
    // Addresses are compared because the adapters keep pointers; equality proves that they share
    // the hub's objects and have no copies.
    auto* webAPI = &ZeltorLib::WebAPI();
    auto* service = &ZeltorLib::Service();
    // The braced list needs a single element type, so these webAPI fields must all have the same
    // pointer type for the loop to compile. The assignment and graphics adapters are checked
    // through webService below, and audio through its manager.
    for (auto* api : {a.student->webAPI, a.auth->webAPI, a.resources->webAPI, a.resource->services.webAPI,
                      a.sparks->webAPI, a.assigned->webAPI, a.approval->webAPI, a.grades->webAPI, a.network->webAPI}) {
        EXPECT_EQ(api, webAPI);
    }
    // Auth and resource appear in both loops because they hold both the web API and the web
    // service.
    for (auto* web : {a.auth->webService, a.resource->services.webService, a.assignment->webService,
                      a.graphics->webService}) {
        EXPECT_EQ(web, service);
    }
    EXPECT_EQ(a.auth->user, &ZeltorLib::User());
    EXPECT_EQ(a.resources->user, &ZeltorLib::User());
    EXPECT_EQ(a.auth->registry, App::reference);
    EXPECT_EQ(a.resources->registry, App::reference);
    EXPECT_EQ(a.resources->localStorage, &ZeltorLib::localStorage());
    EXPECT_EQ(a.resource->services.localStorage, &ZeltorLib::localStorage());
    EXPECT_EQ(a.resources->store, &ZeltorLib::Store());
    EXPECT_EQ(a.resource->services.store, &ZeltorLib::Store());
    EXPECT_EQ(a.resource->services.deepLink, &ZeltorLib::DeepLink());
    // AppSettings() already returns a pointer, unlike the accessors above, so no address is taken.
    EXPECT_EQ(a.resource->services.appSettings, ZeltorLib::AppSettings());
    EXPECT_EQ(a.resource->gamesBundleLifeCycle.Get(), ZeltorLib::Instance().zeltorLibLifeCycle.Get());
    EXPECT_EQ(a.audio->audioManager, &ZeltorLib::AudioManager());
}

// A resource the device does not keep goes to the service with the app's own resource
// type, not a default one.
TEST(BuildApp, TheResourceActionsSendTheHubsResourceType) {
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    auto* actions = dynamic_cast<ResourceServiceAdapter*>(App::reference->resourceService.get());
    ASSERT_NE(actions, nullptr);
    ZeltorKorvoGames::Core::Resource unkept;
    // The id must be one the local store does not hold, otherwise the stored resource could be
    // returned instead of a converted one.
    unkept.id = 987654;
    EXPECT_EQ(actions->StoredOrConverted(unkept).type, std::to_string(ZeltorLib::AppSettings()->appTypeID));
    // The setting changes after the registry was built, so getting "9" shows that the number is
    // read on each conversion and not copied when the adapter was made.
    ZeltorLib::AppSettings()->appTypeID = 9;
    EXPECT_EQ(actions->StoredOrConverted(unkept).type, "9");
}

TEST(BuildApp, WithoutTheHubTheAdaptersHaveNoServiceAndAskNothing) {
    engine::testing::Harness h;
    h.LoadScene("Menu", [](engine::Scene&) {});
    // The hub is reached through static accessors, so one still running would give the adapters
    // real services and defeat the checks below.
    ASSERT_FALSE(ZeltorLib::IsUp());
    auto registry = ZeltorLibAdapter::BuildApp::CreateApp();
    const Adapters a(*registry);
    // The adapters are still created without the hub; only the services inside them are null.
    // Callers can therefore use the registry entries without testing them for null.
    ASSERT_TRUE(a.AllThere());
    for (auto* api : {a.student->webAPI, a.auth->webAPI, a.resources->webAPI, a.resource->services.webAPI,
                      a.sparks->webAPI, a.assigned->webAPI, a.approval->webAPI, a.grades->webAPI, a.network->webAPI}) {
        EXPECT_EQ(api, nullptr);
    }
    EXPECT_EQ(a.resource->services.localStorage, nullptr);
    EXPECT_EQ(a.resource->services.store, nullptr);
    EXPECT_EQ(a.audio->audioManager, nullptr);
    EXPECT_EQ(a.graphics->webService, nullptr);

    // What can answer at once answers as an offline registry does.
    EXPECT_FALSE(registry->networkService->IsOnline());
    bool offline = false;
    // No frame runs between this call and the check of the flag, so the offline callback has to be
    // called before CheckInternet returns.
    registry->networkService->CheckInternet([] { ADD_FAILURE() << "online without a web client"; },
                                            [&offline] { offline = true; });
    EXPECT_TRUE(offline);
    // With no hub there is no user to ask, and the type falls back to "Student".
    EXPECT_EQ(registry->authService->GetUserType(), "Student");
    // The text stays empty unless the error callback runs, so the comparison proves both that the
    // refusal came at once and what it said.
    std::string refusal;
    registry->resourceService->DeleteLocal(ZeltorKorvoGames::Core::Resource{}, [] { ADD_FAILURE() << "deleted"; },
                                           [&refusal](const ErrorInfo& e) { refusal = e.error; });
    EXPECT_EQ(refusal, "no offline store");
    // The flag turns true only if the success callback runs and its list is empty, so one check
    // covers both.
    bool listed = false;
    registry->resourcesService->QueryServer(
        ZeltorKorvoGames::UI::Screens::SearchFilter{},
        [&listed](const ZeltorKorvoGames::Core::ResourceList& list) { listed = list.resources.empty(); },
        [](const ErrorInfo&) { ADD_FAILURE() << "a failure without a request"; });
    EXPECT_TRUE(listed);
    // The rest never calls back: nothing is sent.
    int calls = 0;
    // Success and failure callbacks raise the same counter, so an answer of either kind would
    // break the final zero.
    registry->studentService->GetGradesIDs([&calls](const auto&) { ++calls; }, [&calls](const ErrorInfo&) { ++calls; });
    registry->gradesSubjectService->GetGradeSubjects([&calls](const auto&) { ++calls; },
                                                     [&calls](const ErrorInfo&) { ++calls; });
    registry->approvalServiice->GetApprovalUsers([&calls](const auto&) { ++calls; },
                                                 [&calls](const ErrorInfo&) { ++calls; });
    registry->resourceService->Hi5(1, [&calls] { ++calls; }, [&calls] { ++calls; });
    registry->authService->Login("a", "b", [&calls] { ++calls; }, [&calls](const ErrorInfo&) { ++calls; });
    // Running some frames gives a delayed callback the chance to arrive; checking straight away
    // would miss it.
    h.StepFrames(5);
    EXPECT_EQ(calls, 0);
}

}  // namespace
