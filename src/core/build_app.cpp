#include "src/core/build_app.h"

#include "engine/core/object.h"
#include "src/core/localization_adapter.h"
#include "src/core/zeltor_lib.h"
#include "src/storage/persistance_adapter.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"

namespace ZeltorLibAdapter {

// The entries are created in a fixed order: a constructor may read an earlier entry
// through App::reference, or a hub service. Entries whose adapters have not landed stay
// empty: studentService, assignmentBadgeService, autologin, authService, imageImporter,
// resourcesService, resourceService, classroomService, userService, the two assignment
// downloaders, audioService, approvalServiice, assignmentService, createResourceService,
// gradesSubjectService, graphicsBankService and networkService.
std::unique_ptr<App> BuildApp::CreateApp() {
    auto app = std::make_unique<App>();
    app->persistance = std::make_shared<PersistanceAdapter>([] { return ZeltorKorvo::ZeltorLib::User; });
    app->screenManager = engine::Object::FindObjectOfType<ScreenManager>();
    app->screenHistoryManager = std::make_shared<ScreenHistoryManager>();
    app->localization = std::make_shared<LocalizationAdapter>();
    return app;
}

}  // namespace ZeltorLibAdapter
