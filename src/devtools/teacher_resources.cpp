/*
 * Checks two typed numbers, sends a report request and writes the reply to the console. Bad input
 * is reported before the web service is looked at, so the warning comes even when no service is
 * set.
 */
#include "src/devtools/teacher_resources.h"

#include <charconv>
#include <optional>
#include <string>

#include "src/devtools/api_tester_controller.h"
#include "src/web/web_api.h"
#include "src/web/web_log.h"

namespace ZeltorKorvo::DevTools::APITester {

namespace {

// The whole text must be digits: from_chars stops at the "a" of "12a", short of the end, and fails
// on "", "-3", " 7" and a number too large for unsigned.
std::optional<unsigned> Unsigned(const engine::Ref<engine::ui::InputField>& field) {
    if (!field) return std::nullopt;
    const std::string& text = field->text();
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

void TeacherResources::GetTeacherResourcesAssigned() {
    const auto classId = Unsigned(classID);
    const auto type = Unsigned(sparkType);
    if (!classId || !type) {
        Web::WebLog::Warning("TeacherResources: the class id and the type must be whole numbers");
        if (console) console->Log("The class id and the type must be whole numbers.\n");
        return;
    }
    if (webApi == nullptr) return;
    // The callback holds the console and not this panel, so a late reply does not need the panel
    // to exist.
    engine::Ref<TestConsoleController> out = console;
    webApi->GetTeachersAssignmentsResource(static_cast<int>(*classId), static_cast<int>(*type),
                                           [out](const Models::SimplifiedResourceData& report) {
                                               if (out) out->Log(ApiTesterController::ExerciseReport(report));
                                           });
}

}  // namespace ZeltorKorvo::DevTools::APITester
