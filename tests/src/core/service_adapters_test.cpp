/*
 * Runs the app's service adapters against the in-process service over loopback. The fixture boots
 * the app and signs in a teacher, because the operations reach their adapters through
 * App::reference. A table of operations then goes through success, error replies, a forbidden
 * reply and a refused connection, with the callbacks counted in the fixture; later tests look at
 * single adapters. A fault rule has to be added before the operation starts, and replies arrive
 * only while frames are stepped.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/reachability.h"
#include "engine/testing/harness.h"
#include "service/fault_controls.h"
#include "service/test_server.h"
#include "src/core/app.h"
#include "src/core/approval_service_adapter.h"
#include "src/core/assignment_service_adapter.h"
#include "src/core/grades_subjects_adapter.h"
#include "src/core/manage_classroom_service_adapter.h"
#include "src/core/network_service_adapter.h"
#include "src/core/student_service_adapter.h"
#include "src/core/zeltor_lib.h"
#include "src/data/assign_resource_data.h"
#include "src/data/class_info.h"
#include "src/data/error_info.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"
#include "tests/src/core/served_app_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using Ok = std::function<void()>;
using Fail = std::function<void(const ErrorInfo&)>;

// One adapter operation, started with the two callbacks, and the service path it calls.
struct Operation {
    // Printed on failure, and also compared as text in the unreachable test to skip one operation,
    // so a rename has to be made in both places.
    const char* name;
    // Goes into the fault rules as it stands, so it has to match the path the adapter really
    // requests or the rule does not apply.
    const char* path;
    std::function<void(Ok, Fail)> start;
    // The service's acceptance of a write that needs seed records the test does not
    // look up; empty where the real reply is used.
    const char* acceptedReply = "";
};

// The operations hand back different results, so most wrap ok in a lambda that drops the payload;
// this gives the whole table one signature. App::reference is read when an operation starts, not
// when the table is built.
std::vector<Operation> Operations() {
    return {
        {"GetApprovalUsers", "api/get_approval_users/",
         [](Ok ok, Fail fail) {
             App::reference->approvalServiice->GetApprovalUsers([ok](const auto&) { ok(); }, fail);
         }},
        {"SubmitForAproval", "api/approval/",
         [](Ok ok, Fail fail) { App::reference->approvalServiice->SubmitForAproval(1, 2, ok, fail); }, "{}"},
        {"ChangeResourceApprovalStatus", "api/change_status_resource/*",
         [](Ok ok, Fail fail) {
             App::reference->approvalServiice->ChangeResourceApprovalStatus(ZeltorKorvo::ApprovalStatus::PARENT_APPROVED,
                                                                            1, "fine", ok, fail);
         }},
        {"CreateStudent", "api/v2/create_student/",
         [](Ok ok, Fail fail) {
             ZeltorKorvo::Web::CreateStudentData student;
             student.firstName = "Lia";
             student.lastName = "Moss";
             student.gradeID = 7;
             App::reference->studentService->CreateStudent(student, [ok](const auto&) { ok(); }, fail);
         },
         "{}"},
        {"GetGradesIDs", "api/grades/",
         [](Ok ok, Fail fail) { App::reference->studentService->GetGradesIDs([ok](const auto&) { ok(); }, fail); }},
        {"GetGradeSubjects", "api/grades_subjects/",
         [](Ok ok, Fail fail) {
             App::reference->gradesSubjectService->GetGradeSubjects([ok](const auto&) { ok(); }, fail);
         }},
        {"GetClassesList", "api/classes/",
         [](Ok ok, Fail fail) {
             App::reference->classroomService->GetClassesList([ok](const auto&) { ok(); }, fail);
         }},
        {"GetClassroomAssignmentData", "api/v2/sparks_data/*",
         [](Ok ok, Fail fail) {
             App::reference->classroomService->GetClassroomAssignmentData(1, [ok](const auto&) { ok(); }, fail);
         }},
        {"AssignResource", "api/v2/assign_resources/",
         [](Ok ok, Fail fail) {
             AssignResourceData data;
             data.resourceID = 1;
             data.message = "Try this";
             App::reference->assignmentService->AssignResource(data, ok, fail);
         },
         "{}"},
    };
}

// A loopback address nobody listens on: connections are refused.
std::string ClosedAddress() {
    // The socket is bound but never listens. It only serves to have the system pick a port that is
    // free at this moment.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0 from the initialiser, which asks the system to choose one.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    (void)bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    // Reads back the chosen port, which bind does not return; this has to happen before the socket
    // is closed.
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
}

class ServiceAdaptersTest : public ::testing::Test {
protected:
    // The steps depend on each other: the app must be up before the login, and the login must be
    // done before an operation runs. A failed ASSERT here keeps the test body from running at all.
    void SetUp() override {
        ASSERT_TRUE(zeltor_test::BootServed(h, server));
        // Loading the boot scene is not enough, as the UI database appears some frames later.
        ASSERT_TRUE(zeltor_test::WaitForServed(h, [] { return ZeltorLib::UIDatabase() != nullptr; }));
        std::string username;
        std::string password;
        ASSERT_TRUE(zeltor_test::SeededAccount("teacher", &username, &password));
        bool in = false;
        // The callback writes to a local by reference, so the wait below also keeps that local
        // alive until the reply is in.
        ZeltorLib::Service().Login(username, password, [&] { in = true; });
        ASSERT_TRUE(zeltor_test::WaitForServed(h, [&] { return in; }));
        ASSERT_NE(App::reference, nullptr);
    }

    // Runs the operation and waits for one of its callbacks.
    bool Run(const Operation& op) {
        // The table tests call this many times on one fixture, so the results of the previous
        // operation must go first.
        successes = 0;
        failures.clear();
        op.start([this] { ++successes; }, [this](const ErrorInfo& e) { failures.push_back(e); });
        // Returns at the first callback of either kind, so callers step a few more frames to catch
        // a second one. It gives up, returning false, only when both 1000 frames and 60 seconds
        // have passed.
        return zeltor_test::WaitForServed(h, [this] { return successes + failures.size() > 0; });
    }

    engine::testing::Harness h;
    zeltor::service::TestServer server;
    int successes = 0;
    std::vector<ErrorInfo> failures;
};

TEST_F(ServiceAdaptersTest, EveryOperationSucceedsAgainstTheService) {
    for (const auto& op : Operations()) {
        // Tests the first character, since comparing the pointer with "" would not compare the
        // text. An empty reply means the service answers by itself.
        if (*op.acceptedReply != '\0') {
            zeltor::service::FaultRule rule;
            rule.path = op.path;
            rule.status = 200;
            rule.body = op.acceptedReply;
            // One use only: the rule is spent on this operation's request and cannot answer a
            // later one.
            rule.times = 1;
            server.faults().Add(rule);
        }
        ASSERT_TRUE(Run(op)) << op.name;
        // Time for a repeated callback to show up before the count is checked.
        h.StepFrames(2);
        EXPECT_EQ(successes, 1) << op.name;
        EXPECT_TRUE(failures.empty()) << op.name << ": " << (failures.empty() ? "" : failures[0].error);
    }
}

// Runs nine operations for each of two statuses, 18 in all. The status must appear in the error
// text, while the reply's body must arrive unchanged as the message.
TEST_F(ServiceAdaptersTest, AFailedReplyReachesTheFailureCallbackWithTheRequestsTexts) {
    struct Fault {
        int status;
        const char* errorPart;
    };
    const std::vector<Fault> faults = {{400, "400"}, {500, "500"}};
    for (const auto& fault : faults) {
        for (const auto& op : Operations()) {
            zeltor::service::FaultRule rule;
            rule.path = op.path;
            rule.status = fault.status;
            rule.body = "{\"detail\": \"refused by test\"}";
            rule.times = 1;
            server.faults().Add(rule);
            // Registered before the run, because the error is logged while the reply is being
            // handled.
            h.ExpectLog(engine::LogLevel::Error, std::to_string(fault.status));
            ASSERT_TRUE(Run(op)) << op.name << " " << fault.status;
            h.StepFrames(2);
            EXPECT_EQ(successes, 0) << op.name << " " << fault.status;
            ASSERT_EQ(failures.size(), 1u) << op.name << " " << fault.status;
            EXPECT_NE(failures[0].error.find(fault.errorPart), std::string::npos)
                << op.name << ": " << failures[0].error;
            EXPECT_EQ(failures[0].message, rule.body) << op.name << " " << fault.status;
            // Drops a rule that was not used up, which would otherwise still be in place for the
            // next operation.
            server.faults().Clear();
        }
    }
}

// The loop does not sign in again between operations, so each must still report its 403 whatever
// the earlier ones did to the session. The sign-out itself is checked once, after the last.
TEST_F(ServiceAdaptersTest, AForbiddenReplyIsReportedAndSignsTheUserOut) {
    for (const auto& op : Operations()) {
        zeltor::service::FaultRule rule;
        rule.path = op.path;
        rule.status = 403;
        rule.body = "{\"detail\": \"no\"}";
        rule.times = 1;
        server.faults().Add(rule);
        h.ExpectLog(engine::LogLevel::Error, "403");
        ASSERT_TRUE(Run(op)) << op.name;
        ASSERT_EQ(failures.size(), 1u) << op.name;
        EXPECT_NE(failures[0].error.find("403"), std::string::npos) << op.name << ": " << failures[0].error;
        server.faults().Clear();
    }
    EXPECT_FALSE(ZeltorLib::User().HasData());
}

TEST_F(ServiceAdaptersTest, WithTheServiceUnreachableNothingSucceedsAndTheWebLayerGoesOffline) {
    // A request that ends without a reply is handled once, by the web layer: it switches to
    // offline mode and tells the user; the adapters' callers do not hear of it again.
    h.ExpectLog(engine::LogLevel::Error, "Cannot connect");
    for (const auto& op : Operations()) {
        if (std::string(op.name) == "GetGradeSubjects") continue;  // answered from the kept copy
        // Set anew for each operation, together with the flag below. The previous operation left
        // isOffline true, and without the reset the wait would end at once and prove nothing.
        ZeltorLib::WebAPI().url = ClosedAddress();
        ZeltorLib::WebAPI().isOffline = false;
        successes = 0;
        failures.clear();
        // Started directly and not through Run, which waits for a callback that need not come
        // here. The wait is on the offline flag instead.
        op.start([this] { ++successes; }, [this](const ErrorInfo& e) { failures.push_back(e); });
        ASSERT_TRUE(zeltor_test::WaitForServed(h, [] { return ZeltorLib::WebAPI().isOffline; })) << op.name;
        h.StepFrames(3);
        EXPECT_EQ(successes, 0) << op.name;
        // A failure callback is allowed but not required; if one comes, it must carry a text.
        for (const auto& failure : failures) EXPECT_FALSE(failure.error.empty()) << op.name;
    }
}

// The two counters are never reset, so each expected number includes the calls before it.
TEST_F(ServiceAdaptersTest, TheNetworkCheckFollowsTheWebLayer) {
    auto& network = *App::reference->networkService;
    int online = 0;
    int offline = 0;
    EXPECT_TRUE(network.IsOnline());
    network.CheckInternet([&] { ++online; }, [&] { ++offline; });
    ASSERT_TRUE(zeltor_test::WaitForServed(h, [&] { return online + offline > 0; }));
    EXPECT_EQ(online, 1);

    // The device still counts as reachable, so the offline answer has to come from the refused
    // connection.
    ZeltorLib::WebAPI().url = ClosedAddress();
    network.CheckInternet([&] { ++online; }, [&] { ++offline; });
    ASSERT_TRUE(zeltor_test::WaitForServed(h, [&] { return offline > 0; }));
    EXPECT_EQ(online, 1);

    // Forced offline: offline at once, whatever the device says, and no request.
    ZeltorLib::WebAPI().forceOffline = true;
    EXPECT_FALSE(network.IsOnline());
    network.CheckInternet([&] { ++online; }, [&] { ++offline; });
    // Two plain frames and no wait for the service, since the answer must come without a request.
    h.StepFrames(2);
    // One call from the refused connection plus one from the forced state.
    EXPECT_EQ(offline, 2);
    EXPECT_EQ(online, 1);
    ZeltorLib::WebAPI().forceOffline = false;
    // Force is lifted first, so that the forced state cannot be what makes IsOnline false here.
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    EXPECT_FALSE(network.IsOnline());
}

TEST_F(ServiceAdaptersTest, AClassRoomsCountsComeFromBothReports) {
    const int classId = static_cast<int>(server.seeded().classIds.at(0));
    // Optional, so that no answer yet can be told from an answer with zero counts.
    std::optional<ClassroomAssignmentData> counts;
    App::reference->classroomService->GetClassroomAssignmentData(classId, [&](const auto& c) { counts = c; }, {});
    ASSERT_TRUE(zeltor_test::WaitForServed(h, [&] { return counts.has_value(); }));
    EXPECT_EQ(counts->classID, classId);
    EXPECT_EQ(counts->sparks, 1);
    EXPECT_EQ(counts->assignments, 2);

    // A failed first report is reported once and the second is not asked.
    zeltor::service::FaultRule rule;
    rule.path = "api/v2/sparks_data/*";
    rule.status = 500;
    rule.times = 1;
    server.faults().Add(rule);
    h.ExpectLog(engine::LogLevel::Error, "500");
    // The path is left empty because Run uses only the start function, and the fault rule has been
    // added already.
    Run({"GetClassroomAssignmentData", "", [classId](Ok ok, Fail fail) {
             App::reference->classroomService->GetClassroomAssignmentData(classId, [ok](const auto&) { ok(); }, fail);
         }});
    // Would let a second failure arrive, which the count of exactly one then rules out.
    h.StepFrames(3);
    EXPECT_EQ(successes, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].error.find("500"), std::string::npos);
}

// Creating a class takes two requests, and success is reported after the first. When the tie to
// the school fails, the caller therefore gets both callbacks for one class: "made" with the id,
// then "failed".
TEST_F(ServiceAdaptersTest, ANewClassRoomIsReportedThenTiedToTheSchoolAndAFailedTieIsReportedToo) {
    ClassroomData room;
    room.name = "Robins";
    room.description = "Reading group";
    room.type = 1;
    std::vector<std::string> events;
    App::reference->classroomService->CreateClassroom(
        room, [&](int id) { events.push_back("made " + std::to_string(id)); },
        [&](const ErrorInfo& e) { events.push_back("failed " + e.error); });
    ASSERT_TRUE(zeltor_test::WaitForServed(h, [&] { return !events.empty(); }));
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    ASSERT_EQ(events[0].rfind("made ", 0), 0u) << events[0];
    // A successful tie calls nothing back, so the service's log is the only sign that the request
    // was made.
    ASSERT_TRUE(zeltor_test::WaitForServed(h, [&] {
        for (const auto& line : server.logLines()) {
            if (line.find("relate_class_with_school") != std::string::npos) return true;
        }
        return false;
    }));
    h.StepFrames(3);
    // Still only "made": the finished tie must not add an event.
    EXPECT_EQ(events.size(), 1u);

    zeltor::service::FaultRule rule;
    rule.path = "api/relate_class_with_school/";
    rule.status = 500;
    rule.times = 1;
    server.faults().Add(rule);
    h.ExpectLog(engine::LogLevel::Error, "school");
    h.ExpectLog(engine::LogLevel::Error, "500");
    // Removes the first class's event, otherwise the wait for two events would count it.
    events.clear();
    App::reference->classroomService->CreateClassroom(
        room, [&](int id) { events.push_back("made " + std::to_string(id)); },
        [&](const ErrorInfo& e) { events.push_back("failed " + e.error); });
    ASSERT_TRUE(zeltor_test::WaitForServed(h, [&] { return events.size() >= 2; }));
    EXPECT_EQ(events[0].rfind("made ", 0), 0u);
    EXPECT_NE(events[1].find("500"), std::string::npos) << events[1];
}

// No frame is stepped between the call and the check, so the failure callback has to run before
// LoadClassDetail returns.
TEST_F(ServiceAdaptersTest, AClassDetailIsNotOfferedAndSaysSo) {
    std::optional<ErrorInfo> failure;
    h.ExpectLog(engine::LogLevel::Error, "LoadClassDetail");
    App::reference->classroomService->LoadClassDetail(1, [](const ClassInfo&) { ADD_FAILURE(); },
                                                      [&](const ErrorInfo& e) { failure = e; });
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->error.empty());
}

}  // namespace
