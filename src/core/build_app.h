#pragma once

#include <memory>

#include "src/core/app.h"

namespace ZeltorLibAdapter {

// Builds the screen UI's registry once. Entries whose adapters have not landed yet stay
// empty; the localization adapter is filled here.
class BuildApp {
public:
    static std::unique_ptr<App> CreateApp();
};

}  // namespace ZeltorLibAdapter
