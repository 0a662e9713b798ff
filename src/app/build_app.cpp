#include "src/app/build_app.h"

#include "engine/core/object.h"
#include "src/core/localization_adapter.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"

namespace ZeltorLibAdapter {

std::unique_ptr<App> BuildApp::CreateApp() {
    auto app = std::make_unique<App>();
    app->screenManager = engine::Object::FindObjectOfType<ScreenManager>();
    app->screenHistoryManager = std::make_shared<ScreenHistoryManager>();
    app->localization = std::make_shared<LocalizationAdapter>();
    return app;
}

}  // namespace ZeltorLibAdapter
