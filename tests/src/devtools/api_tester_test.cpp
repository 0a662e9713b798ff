// The developer scene "ApiTester" against the in-process service: sign in by the fields,
// buttons that write to the console, the exercise-report panel, and fixed-record writes
// that run only against the test and staging services.
#include "src/devtools/api_tester_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/test_server.h"
#include "src/app/boot_scene.h"
#include "src/devtools/api_tester_scene.h"
#include "src/devtools/zeltor_web_request.h"
#include "src/web/web_api.h"
#include "tests/src/core/served_app_support.h"

namespace {

using ZeltorKorvo::DevTools::ApiTesterController;
using ZeltorKorvo::DevTools::ApiTesterScene;

class ApiTesterTest : public ::testing::Test {
protected:
    // The scene must be served and registered before it can be loaded by name, and the frames are
    // stepped before the controller is looked up. The webApi check comes here because SignIn and
    // some of the tests read through that pointer without testing it again.
    void SetUp() override {
        ASSERT_TRUE(zeltor_test::ServeDeveloperScene(server, &ApiTesterScene::Register));
        ASSERT_TRUE(h.player().LoadSceneNow(ApiTesterScene::kName));
        h.StepFrames(2);
        tester = engine::Object::FindObjectOfType<ApiTesterController>();
        ASSERT_NE(tester, nullptr);
        ASSERT_NE(tester->webApi, nullptr);
    }

    bool WaitFor(const std::function<bool()>& pred) { return zeltor_test::WaitForServed(h, pred); }

    // Counts the log lines that hold the text anywhere, each line once. A bare path counts
    // requests of any method, while a text such as "POST /api/virtual_dollars/" narrows the count
    // to one method.
    int Requests(const std::string& path) const {
        int n = 0;
        for (const auto& line : server.logLines()) n += line.find(path) != std::string::npos ? 1 : 0;
        return n;
    }

    // An ASSERT ends only the function it stands in, so a failure here would let the calling test
    // run on. That is why callers wrap this in ASSERT_NO_FATAL_FAILURE. It returns once the access
    // token is in, which the later requests rely on.
    void SignIn() {
        ASSERT_TRUE(ui.Type("Canvas/username", "teacher.rivera"));
        ASSERT_TRUE(ui.Type("Canvas/password", "lessons2468"));
        ASSERT_TRUE(ui.Click("Canvas/Login"));
        ASSERT_TRUE(WaitFor([this] { return !tester->webApi->loginData.access_token.empty(); }));
    }

    std::string Console() const { return tester->console->text(); }

    // Members are destroyed in reverse order, so the service declared first outlives the harness
    // and its open connections. The harness in turn must stand before the UI driver, which is
    // built from it.
    zeltor::service::TestServer server;
    engine::testing::Harness h;
    engine::testing::FakePlatform platform;
    engine::testing::UiDriver ui{h};
    ApiTesterController* tester = nullptr;
};

TEST_F(ApiTesterTest, SignsInByTheFieldsAndRemembersTheName) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    EXPECT_EQ(engine::Prefs::Current().GetString("username"), "teacher.rivera");
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "Username: teacher.rivera"));
    // The password reaches no log line.
    EXPECT_FALSE(h.LogContains(engine::LogLevel::Info, "lessons2468"));
    EXPECT_EQ(tester->GetParam("username"), "teacher.rivera");
    // An unknown name gives nullopt and not an empty string, so a caller can tell "no such field"
    // from "field left blank".
    EXPECT_EQ(tester->GetParam("nothing-by-this-name"), std::nullopt);
}

TEST_F(ApiTesterTest, ConsoleEntriesFollowEachOtherAndSurviveClosing) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(ui.Click("Canvas/GetClasses"));
    ASSERT_TRUE(WaitFor([this] { return !Console().empty(); }));
    const std::string classes = Console();
    // rfind with position 0 can match only at the very start, so this is a "starts with" test.
    EXPECT_EQ(classes.rfind("class.id = ", 0), 0u) << classes;
    EXPECT_TRUE(tester->console->gameObject()->activeSelf());
    ASSERT_TRUE(ui.Click("Canvas/Console/CloseButton"));
    EXPECT_FALSE(tester->console->gameObject()->activeSelf());

    // The panel's report for the typed class id, right after the earlier entry.
    const int classId = static_cast<int>(server.seeded().classIds.at(0));
    ASSERT_TRUE(ui.Type("Canvas/ClassID", std::to_string(classId)));
    ASSERT_TRUE(ui.Click("Canvas/ClassReport"));
    // The console only has to grow for the wait to end. The next check then proves that the old
    // text is still there in front, so the new entry was appended and did not replace it.
    ASSERT_TRUE(WaitFor([&] { return Console().size() > classes.size(); }));
    EXPECT_EQ(Console().substr(0, classes.size()), classes);
    const std::string report = Console().substr(classes.size());
    EXPECT_EQ(report.rfind("id = ", 0), 0u) << report;
    EXPECT_NE(report.find("\nIsCompleted "), std::string::npos) << report;
    EXPECT_NE(report.find("\nScore "), std::string::npos) << report;
    EXPECT_TRUE(tester->console->gameObject()->activeSelf());

    // A class id that is no number sends nothing.
    const int asked = Requests("exercise_data");
    // The count was taken after the valid report had been asked for, so that request is already in
    // it and any difference would come from this click.
    ASSERT_TRUE(ui.Type("Canvas/ClassID", "x"));
    h.ExpectLog(engine::LogLevel::Warning, "whole numbers");
    ASSERT_TRUE(ui.Click("Canvas/ClassReport"));
    // A request that must not happen cannot be waited for, so a few frames are stepped to give a
    // wrongly sent one the chance to show up.
    h.StepFrames(5);
    EXPECT_EQ(Requests("exercise_data"), asked);
}

TEST_F(ApiTesterTest, FixedRecordWritesRunOnlyAgainstTheTestAndStagingServices) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    h.ExpectLog(engine::LogLevel::Warning, "fixed test records");
    // All three buttons are pressed in the default environment first. The counts of 0 below cover
    // one path for each button, and the console must give the reason.
    for (const char* button : {"Canvas/AddVirtualDollars", "Canvas/SparksScore", "Canvas/PostScore"}) {
        ASSERT_TRUE(ui.Click(button));
    }
    h.StepFrames(10);
    EXPECT_EQ(Requests("virtual_dollars"), 0);
    EXPECT_EQ(Requests("sparks_score"), 0);
    EXPECT_EQ(Requests("resource_reflections_score"), 0);
    EXPECT_NE(Console().find("only against the test or staging service"), std::string::npos);

    // Against the test service the +5 goes first and the -5 only after its answer.
    tester->webApi->_url = ZeltorKorvo::UrlEnum::TestServer;
    ASSERT_TRUE(ui.Click("Canvas/AddVirtualDollars"));
    // The -5 is the last step of the chain, so its message means both posts have been answered.
    // The spelling is part of the match and has to stay the same as in the logged text.
    ASSERT_TRUE(WaitFor([this] { return h.LogContains(engine::LogLevel::Info, "Substracted -5 virtual dollars"); }));
    EXPECT_EQ(Requests("POST /api/virtual_dollars/"), 2);
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "Added 5 virtual dollars"));
}

TEST_F(ApiTesterTest, TheJsonRequestTakesErrorPagesAsAnswersAndOnlyNoAnswerAsFailure) {
    auto* object = engine::GameObject::Create("Request");
    auto* request = object->AddComponent<ZeltorKorvo::DevTools::ZeltorWebRequest>();
    request->url = server.baseUrl() + "api/no_such_thing/";
    request->method = "PATCH";
    request->jsonString = "{\"a\":1}";
    request->header = {{"Authorization", "Bearer secret-value"}, {"X-Other", "dropped"}};
    std::optional<std::string> answer;
    bool failed = false;
    // Both callbacks write to locals of this test by reference, so the request must be finished
    // before the test returns.
    request->successCallback = [&](const std::string& text) { answer = text; };
    request->failureCallback = [&] { failed = true; };
    request->Request();
    // Waiting for either outcome lets a wrong failure end the wait at once instead of running into
    // the time limit. The assertion after it then tells which one came.
    ASSERT_TRUE(WaitFor([&] { return answer.has_value() || failed; }));
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->empty());
    EXPECT_EQ(Requests("PATCH /api/no_such_thing/"), 1);
    EXPECT_FALSE(h.LogContains(engine::LogLevel::Info, "secret-value"));

    // Nothing normally listens on port 1 of the local machine, so the connection itself fails and
    // there is no HTTP status or page to hand over.
    request->url = "http://127.0.0.1:1/";
    // Without this the answer of the first request would end the next wait immediately.
    answer.reset();
    h.ExpectLog(engine::LogLevel::Error, "");
    request->Request();
    ASSERT_TRUE(WaitFor([&] { return answer.has_value() || failed; }));
    EXPECT_TRUE(failed);
    EXPECT_FALSE(answer.has_value());
}

}  // namespace
