#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/devtools/test_console_controller.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

namespace ZeltorKorvo::DevTools {

// A panel of the API tester; the controller hands it the web client and the console.
class APITesterBase : public engine::Component {
public:
    Web::WebAPI* webApi = nullptr;
    engine::Ref<TestConsoleController> console;
};

}  // namespace ZeltorKorvo::DevTools
