#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "src/core/i_localization.h"
#include "src/data/i_persistance.h"
#include "src/data/i_approval_service.h"
#include "src/data/i_assignment_service.h"
#include "src/data/i_assignment_services.h"
#include "src/data/i_audio_service.h"
#include "src/data/i_authentication_service.h"
#include "src/data/i_create_resource_service.h"
#include "src/data/i_get_assignment_service.h"
#include "src/data/i_grades_subjects_service.h"
#include "src/data/i_graphics_bank_service.h"
#include "src/data/i_image_importer.h"
#include "src/data/i_manage_classes_service.h"
#include "src/data/i_network_service.h"
#include "src/data/i_resource_service.h"
#include "src/data/i_resources_service.h"
#include "src/data/i_student_service.h"
#include "src/data/i_user_service.h"

class ScreenManager;
class ScreenHistoryManager;
// The screen UI's automatic-login component.
class Autologin;

// The registry of the screen UI's services, built once per run and published as
// App::reference. It owns its entries, except `screenManager`, which is the scene's.
class App {
public:
    // The live registry, or null. Cleared when the registry is destroyed.
    static App* reference;

    bool isStarted = false;
    std::shared_ptr<IAuthenticationService> authService;
    std::shared_ptr<IManageClassesService> classroomService;
    std::shared_ptr<ICreateResourceService> newResourceService;
    // The current menu scene's screen manager; empty while the scene has none. A manager
    // takes this place when it wakes and finds it empty, and the way back from a game
    // points it at the reloaded scene's manager.
    engine::Ref<ScreenManager> screenManager;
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
