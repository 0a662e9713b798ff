#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "src/devtools/api_tester_base.h"
#include "src/devtools/test_console_controller.h"

namespace ZeltorKorvo::Models {
struct SimplifiedResourceData;
}
namespace ZeltorKorvo::Web {
class WebAPI;
}

namespace ZeltorKorvo::DevTools {

// The developer scene "ApiTester": each button sends one request of the hub's web client
// with fixed test arguments and writes what comes back to the log or the console. The
// writes that name fixed records (virtual dollars, a spark score, a class score) run only
// against the test and staging services; elsewhere they refuse and say so.
class ApiTesterController : public engine::Component {
public:
    std::vector<engine::Ref<APITesterBase>> apis;
    engine::Ref<engine::ui::InputField> keywords;
    Web::WebAPI* webApi = nullptr;
    engine::Ref<TestConsoleController> console;

    void Start() override;

    std::optional<std::string> GetParam(const std::string& name) const;
    void SetParam(const std::string& name, const std::string& value);

    void OnLogin();
    void OnRefresh();
    void OnApiTokenVerify() {}
    void PagesRead();
    void AddVirtualDollars();
    void GetVirtualDollars();
    void GetSparks();
    void SearchSchools();
    void GetUserInfo();
    void GetTeacherSparksAssigned();
    void GetTeacherResourcesAssigned();
    void GetClasses();
    void GetReflections();
    void SparksScore();
    void PostScore();

    // The console entry of an exercise report: its resources, its students, and the
    // first pair's completion and score.
    static std::string ExerciseReport(const Models::SimplifiedResourceData& report);
    // True when fixed-record writes may be sent to the web client's environment.
    bool MayWriteFixedRecords();

private:
    void Console(const std::string& text);
};

}  // namespace ZeltorKorvo::DevTools
