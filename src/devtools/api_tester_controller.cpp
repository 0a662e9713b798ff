/*
 * Runs the developer's API test screen: each request method sends a call through the web client
 * and, where it handles the reply, writes to the log or the console. Start fetches the client and
 * hands it, with the console, to the panels; a request method sends nothing while webApi is null.
 * Login input comes from UI fields found by object name. Calls that write fixed records first have
 * to pass MayWriteFixedRecords. Replies arrive in callbacks that capture what they need instead of
 * this controller.
 */
#include "src/devtools/api_tester_controller.h"

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "src/data/resource_report.h"
#include "src/data/score_records.h"
#include "src/data/spark_report.h"
#include "src/data/user_data.h"
#include "src/web/web_api.h"
#include "src/web/web_log.h"

namespace ZeltorKorvo::DevTools {

namespace {

using Web::WebLog;

// Both teacher report requests below pass these two numbers, so a change here moves them together.
constexpr int kTestClass = 7225;
constexpr int kReportType = 5;

}  // namespace

void ApiTesterController::Start() {
    webApi = Web::WebAPI::Instance();
    // Puts back the name that OnLogin stored under the same key.
    SetParam("username", engine::Prefs::Current().GetString("username"));
    for (auto& panel : apis) {
        // Empty slots in the list are allowed and skipped.
        if (!panel) continue;
        panel->console = console;
        panel->webApi = webApi;
    }
}

// nullopt means that no object of this name carries an input field; a field left blank gives an
// empty text instead. OnLogin treats both as empty.
std::optional<std::string> ApiTesterController::GetParam(const std::string& name) const {
    auto* object = engine::GameObject::Find(name);
    auto* field = object != nullptr ? object->GetComponent<engine::ui::InputField>() : nullptr;
    if (field == nullptr) return std::nullopt;
    return field->text();
}

void ApiTesterController::SetParam(const std::string& name, const std::string& value) {
    auto* object = engine::GameObject::Find(name);
    if (auto* field = object != nullptr ? object->GetComponent<engine::ui::InputField>() : nullptr) field->SetText(value);
}

void ApiTesterController::Console(const std::string& text) {
    if (console) console->Log(text);
}

// Lets a write through only on the test and staging environments. The custom environment is
// refused like production, because the record ids are fixed and would hit whatever that service
// keeps under them.
bool ApiTesterController::MayWriteFixedRecords() {
    // Without a client the environment counts as Production, so the answer is a refusal.
    const UrlEnum environment = webApi != nullptr ? webApi->_url : UrlEnum::Production;
    if (environment == UrlEnum::TestServer || environment == UrlEnum::StagingServer) return true;
    const std::string refusal = "This write names fixed test records: it runs only against the test or staging "
                                "service, not " + ToString(environment) + ".";
    WebLog::Warning(refusal);
    Console(refusal + "\n");
    return false;
}

void ApiTesterController::OnLogin() {
    if (webApi == nullptr) return;
    const std::string username = GetParam("username").value_or("");
    const std::string password = GetParam("password").value_or("");
    WebLog::Info("Username: " + username);
    // Stored before the request goes out, so the name is kept even when the login is refused.
    engine::Prefs::Current().SetString("username", username);
    (void)webApi->Login(username, password, [](const Models::LoginData&) {});
}

void ApiTesterController::OnRefresh() {
    if (webApi != nullptr) webApi->RefreshToken([](engine::net::WebRequest&) {});
}

void ApiTesterController::PagesRead() {
    if (webApi == nullptr) return;
    webApi->GetPagesRead([](const Models::EbookPagesData& pages) {
        WebLog::Info("Pages read: " + std::to_string(pages.pages_read));
    }, [](engine::net::WebRequest&) {});
}

void ApiTesterController::AddVirtualDollars() {
    if (webApi == nullptr || !MayWriteFixedRecords()) return;
    Web::WebAPI* api = webApi;
    // The -5 is sent from the success callback of the +5, so it goes out only once the first call
    // has succeeded; a balance of 20 goes to 25 and back to 20. The callback holds a plain
    // pointer, so the client has to live until the reply arrives.
    api->AddVirtualDollars(
        5,
        [api](const Models::VirtualDollarsData&) {
            WebLog::Info("Added 5 virtual dollars");
            api->AddVirtualDollars(-5, [](const Models::VirtualDollarsData&) {
                WebLog::Info("Substracted -5 virtual dollars");
            }, [](engine::net::WebRequest&) {});
        },
        [](engine::net::WebRequest&) {});
}

void ApiTesterController::GetVirtualDollars() {
    if (webApi != nullptr) webApi->GetVirtualDollars([](const Models::VirtualDollarsData&) {}, [](engine::net::WebRequest&) {});
}

void ApiTesterController::GetSparks() {
    if (webApi != nullptr) webApi->GetAssignmentsSparks(1, [](const Models::AssignmentListV2&) {});
}

void ApiTesterController::SearchSchools() {
    if (webApi == nullptr) return;
    Web::PostData form;
    // Without a keyword field the search goes out with an empty keyword.
    form.AddField("keyword", keywords ? keywords->text() : std::string());
    form.AddField("page_number", "1");
    form.AddField("number_per_page", "10");
    (void)webApi->SearchSchools(form, [](const Models::SchoolList&) { WebLog::Info("Done"); });
}

void ApiTesterController::GetUserInfo() {
    if (webApi == nullptr) return;
    webApi->GetUserInfo([](const Models::UserData& user) {
        WebLog::Info("Done " + std::to_string(user.schools.size()));
        if (!user.schools.empty()) WebLog::Info("School ID " + std::to_string(user.schools.front().id));
    });
}

void ApiTesterController::GetTeacherSparksAssigned() {
    if (webApi == nullptr) return;
    // The callback gets its own copy of the reference, so it does not reach through this
    // controller, and tests it before logging.
    engine::Ref<TestConsoleController> out = console;
    webApi->GetTeachersAssignmentsSparks(kTestClass, kReportType, [out](const Models::SimplifiedSparkData& report) {
        std::string text;
        // Rows of all assignments are joined into one text and logged once; a report without rows
        // logs an empty text.
        for (const auto& [key, item] : report.items) {
            for (const auto& row : item.data) {
                text += "id = " + std::to_string(row.resource.id) + "\n\t-" + row.resource.message + " \n\t " +
                        row.resource.icon + " \n";
            }
        }
        if (out) out->Log(text);
    });
}

// Lists the resources, then the students, then checks one sample pair, which exercises the lookups
// of the report. For student 12 and resource 40 the last lines begin "IsCompleted 12,40: " and
// "Score 12,40: ".
std::string ApiTesterController::ExerciseReport(const Models::SimplifiedResourceData& report) {
    std::string text;
    for (const auto& resource : report.resourcesList) {
        text += "id = " + std::to_string(resource->resourceData.id) + "\n\t-" + resource->resourceData.description +
                " \n\t " + resource->resourceData.icon + " \n";
    }
    for (const auto& student : report.studentsList) {
        text += "id = " + std::to_string(student->studentData.id) + "\n\t-" + student->studentData.username +
                " \n\t " + student->studentData.avatar + " \n";
    }
    // front() needs a list that is not empty, so the sample pair is left out unless both lists
    // have an entry.
    if (!report.resourcesList.empty() && !report.studentsList.empty()) {
        const int student = report.studentsList.front()->studentData.id;
        const int resource = report.resourcesList.front()->resourceData.id;
        const std::string pair = std::to_string(student) + "," + std::to_string(resource) + ": ";
        text += "\nIsCompleted " + pair + (report.GetIsCompleted(student, resource) ? "True" : "False");
        text += "\nScore " + pair + std::to_string(report.GetScore(student, resource));
    }
    return text;
}

void ApiTesterController::GetTeacherResourcesAssigned() {
    if (webApi == nullptr) return;
    engine::Ref<TestConsoleController> out = console;
    webApi->GetTeachersAssignmentsResource(kTestClass, kReportType, [out](const Models::SimplifiedResourceData& report) {
        if (out) out->Log(ExerciseReport(report));
    });
}

void ApiTesterController::GetClasses() {
    if (webApi == nullptr) return;
    engine::Ref<TestConsoleController> out = console;
    (void)webApi->GetClasses([out](const Models::ClassListData& list) {
        std::string text;
        for (const auto& c : list.classes) text += "class.id = " + std::to_string(c.id) + "\n\t- " + c.name + " \n";
        if (out) out->Log(text);
    });
}

void ApiTesterController::GetReflections() {
    if (webApi == nullptr) return;
    webApi->GetReflectionV2(13, 5520, [](const Models::ReflectionsData& data) {
        for (const auto& [user, reflection] : data.reflections) {
            // Only this one user's comment is logged; if the reply has no such key, nothing is
            // written.
            if (user == "85322") WebLog::Info(reflection.comments);
        }
    });
}

void ApiTesterController::SparksScore() {
    // The null test comes first, so a missing client ends the call quietly, without the refusal
    // text.
    if (webApi != nullptr && MayWriteFixedRecords()) webApi->SparksScore(66925, 53, [] {});
}

void ApiTesterController::PostScore() {
    if (webApi != nullptr && MayWriteFixedRecords()) webApi->PostScoreV2(1234, 100, [] {});
}

}  // namespace ZeltorKorvo::DevTools
