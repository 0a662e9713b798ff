#include "src/core/build_app.h"

#include "src/core/localization_adapter.h"

namespace ZeltorLibAdapter {

std::unique_ptr<App> BuildApp::CreateApp() {
    auto app = std::make_unique<App>();
    app->localization = std::make_shared<LocalizationAdapter>();
    return app;
}

}  // namespace ZeltorLibAdapter
