#pragma once

#include <memory>

#include "src/core/i_localization.h"
#include "src/core/i_persistance.h"

// Interfaces of the screen UI's services. Each is declared with its operations by the
// subsystem that implements it; the registry only holds them.
class IAuthenticationService;
class IManageClassesService;
class ICreateResourceService;
class ScreenManager;
class ScreenHistoryManager;
class Autologin;
class IStudentService;
class IAssignmentServices;
class IImageImporter;
class IResourceService;
class IUserService;
class IAudioService;
class IApprovalService;
class IAssignmentService;
class IGradesSubjectsService;
class IGraphicsBankService;
class INetworkService;
namespace ZeltorKorvoGames::Core::Models {
class IResourcesService;
class IGetAssignmentService;
}  // namespace ZeltorKorvoGames::Core::Models

// The registry of the screen UI's services, built once per run and published as
// App::reference. It owns its entries; `screenManager` points into the current scene.
class App {
public:
    // The live registry, or null. Cleared when the registry is destroyed.
    static App* reference;

    bool isStarted = false;
    std::shared_ptr<IAuthenticationService> authService;
    std::shared_ptr<IManageClassesService> classroomService;
    std::shared_ptr<ICreateResourceService> newResourceService;
    // Not owned: the current scene's screen manager, or null.
    ScreenManager* screenManager = nullptr;
    std::shared_ptr<ScreenHistoryManager> screenHistoryManager;
    std::shared_ptr<Autologin> autologin;
    std::shared_ptr<IStudentService> studentService;
    std::shared_ptr<IPersistance> persistance;
    std::shared_ptr<IAssignmentServices> assignmentBadgeService;
    std::shared_ptr<IImageImporter> imageImporter;
    std::shared_ptr<ILocalization> localization;
    std::shared_ptr<ZeltorKorvoGames::Core::Models::IResourcesService> resourcesService;
    std::shared_ptr<IResourceService> resourceService;
    std::shared_ptr<IUserService> userService;
    std::shared_ptr<ZeltorKorvoGames::Core::Models::IGetAssignmentService> sparkDownloaderAdapter;
    std::shared_ptr<ZeltorKorvoGames::Core::Models::IGetAssignmentService> resourceDownloaderAdapter;
    std::shared_ptr<IAudioService> audioService;
    std::shared_ptr<IApprovalService> approvalServiice;
    std::shared_ptr<IAssignmentService> assignmentService;
    std::shared_ptr<ICreateResourceService> createResourceService;
    std::shared_ptr<IGradesSubjectsService> gradesSubjectService;
    std::shared_ptr<IGraphicsBankService> graphicsBankService;
    std::shared_ptr<INetworkService> networkService;

    // Publishes itself as reference before any entry is filled.
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    void Initialize() {}
    void Startup() {}
};
