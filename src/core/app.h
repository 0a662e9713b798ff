#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "src/core/i_localization.h"
#include "src/data/i_persistance.h"
#include "src/data/i_approval_service.h"
#include "src/data/i_assignment_service.h"
#include "src/data/i_assignment_services.h"
#include "src/data/i_audio_service.h"
#include "src/data/i_authentication_service.h"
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

// The registry of the screen UI's services, built once per run and published as
// App::reference. It owns its entries. The entries whose types higher floors define (the
// screen UI's navigation, the automatic login, the editor's saving) sit in parts of the
// registry that those floors define (see Part).
class App {
public:
    // The live registry, or null. Cleared when the registry is destroyed.
    static App* reference;

    bool isStarted = false;
    std::shared_ptr<IAuthenticationService> authService;
    std::shared_ptr<IManageClassesService> classroomService;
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

    // The registry's part of type T, made empty on first use and destroyed with the
    // registry.
    template <class T>
    T& Part() {
        std::shared_ptr<void>& slot = parts_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> parts_;
};
