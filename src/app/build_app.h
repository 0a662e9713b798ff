#pragma once

#include <memory>

#include "src/core/app.h"

namespace ZeltorLibAdapter {

// Builds the screen UI's registry once, with the current scene's screen manager (none
// when the scene has none), the screen history and the localization adapter. Entries
// whose adapters have not landed yet stay empty.
class BuildApp {
public:
    static std::unique_ptr<App> CreateApp();
};

}  // namespace ZeltorLibAdapter
