// What the service receives for each request kind: method, address, headers and body; the
// rows of sign-in, the profile, scores and assignments.

#include <gtest/gtest.h>

#include "engine/net/form_encoding.h"
#include "engine/text/base64.h"
#include "engine/text/date_time.h"
#include "tests/src/web/web_api_wire_test_support.h"

namespace {

using ZeltorKorvo::Web::WebAPI;
using engine::net::FormFields;
using webtest::kForm;
using webtest::SeenRequest;
using webtest::WebApiWireKinds;
using webtest::WireCase;

// Drives one web client call per table row and compares the request that arrives at the recording
// server with the row. The parameterised body signs in, prepares a canned reply for the row's
// target, captures the request and then picks its checks from the row: form fields, exact JSON
// text or an empty GET body. The table holds literal expectations, so a changed field name, order
// or header shows up as a failure in the row concerned. Sign-in has to come first, because the
// bearer rows compare against the token it leaves in the client.
constexpr const char* kAcceptLanguage = "en-US;q=0.8, es-US;q=0.2,";

TEST_P(WebApiWireKinds, ArrivesAsWritten) {
    const WireCase& c = GetParam();
    SignIn();
    api->hooks.selectedAppName = [] { return std::string("quizmore"); };
    // The rows are about what is sent; every reply is a plain success.
    proxy.Reply(c.target, 200, c.reply);
    // Copied before the call, so the expected header is the token held at the moment of sending,
    // whatever the reply does to loginData afterwards.
    const std::string bearer = "Bearer " + api->loginData.access_token;
    // Capture returns the last request seen after two extra frames, so each row's call should send
    // exactly one request.
    const SeenRequest seen = Capture([&] { c.call(*api); });
    EXPECT_EQ(seen.method, c.method);
    EXPECT_EQ(seen.target, c.target);
    EXPECT_EQ(seen.HeaderOr("Content-Type"), c.contentType);
    // A row with acceptLanguage false demands that the header is missing, not merely different;
    // the two rows that send no language are the PUT and the PATCH.
    EXPECT_EQ(seen.HeaderOr("accept-language"), c.acceptLanguage ? kAcceptLanguage : "<absent>");
    const std::string auth = c.authorization;
    if (auth == "bearer") {
        EXPECT_EQ(seen.HeaderOr("Authorization"), bearer);
    } else if (auth == "basic") {
        // rfind with position 0 can match at the start alone, so this is a prefix test. The
        // encoded credentials after the prefix are not compared.
        EXPECT_EQ(seen.HeaderOr("Authorization").rfind("Basic ", 0), 0u);
    } else {
        EXPECT_EQ(seen.HeaderOr("Authorization"), "<absent>");
    }
    // The decoded fields are compared as a sequence, so order counts as well as names and values.
    // Decoding first lets a row state "pw d&=x" plainly instead of in its escaped form.
    if (!c.form.empty()) {
        EXPECT_EQ(engine::net::DecodeForm(seen.body), c.form);
    }
    // JSON is compared as text, so key order, spacing and the choice between 80 and "80" all
    // matter.
    if (c.json[0] != '\0') {
        EXPECT_EQ(seen.body, c.json);
    }
    // A row that names neither form nor JSON still gets a body check when it is a GET: nothing may
    // be sent.
    if (c.form.empty() && c.json[0] == '\0' && seen.method == "GET") {
        EXPECT_EQ(seen.body, "");
    }
}

// Builds the same assignment for both AssignResource rows. A classId of 0 means no class: the
// first row then expects four fields, while 7 adds class_id "7" as the fifth and last.
ZeltorKorvo::Web::AssignData Assignment(int classId) {
    ZeltorKorvo::Web::AssignData data;
    data.resourceID = 21;
    // Arrives under another name, as the single form field students with the value "4,5".
    data.kidsIDs = "4,5";
    data.message = "Read this";
    // Month and day have one digit here so that the padding shows: 2026, 3, 9 must arrive as
    // "2026/03/09".
    data.date = *engine::text::DateTime::FromParts(2026, 3, 9);
    data.classID = classId;
    return data;
}

// Each row's name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores. Row values are positional, in the order of WireCase's fields; reply is left out and
// falls back to "{}".
INSTANTIATE_TEST_SUITE_P(
    Rows, WebApiWireKinds,
    ::testing::Values(
        WireCase{"PasswordGrant",
                 [](WebAPI& a) { a.Login("Some.One", "pw d&=x", {}, [](engine::net::WebRequest&) {}); },
                 "POST", "o/token/", kForm, true, "basic",
                 {{"grant_type", "password"}, {"username", "Some.One"}, {"password", "pw d&=x"}}, ""},
        WireCase{"UserInfo", [](WebAPI& a) { a.GetUserInfo({}); }, "GET", "api/users_info/", "<absent>", true,
                 "bearer", {}, ""},
        WireCase{"Registration",
                 [](WebAPI& a) {
                     ZeltorKorvo::Models::RegistrationData r;
                     r.username = "new.kid";
                     r.password = "secret1";
                     r.firstname = "New";
                     r.lastname = "Kid";
                     r.email = "kid@example.org";
                     // Goes out as group_id "5". The expected lang and grant_type fields are not
                     // set in this data, so the client has to add them itself.
                     r.groupID = 5;
                     a.Register(r, {}, [](engine::net::WebRequest&) {});
                 },
                 "POST", "api/users_register/", "application/x-www-form-urlencoded;charset=UTF-8", true, "none",
                 {{"username", "new.kid"},
                  {"password", "secret1"},
                  {"firstname", "New"},
                  {"lastname", "Kid"},
                  {"email", "kid@example.org"},
                  {"group_id", "5"},
                  {"lang", "en"},
                  {"grant_type", "password"}},
                 ""},
        WireCase{"ProfileEditWithoutEmailOrIcon",
                 [](WebAPI& a) {
                     ZeltorKorvo::Models::EditUserProfileData p;
                     p.firstname = "Mika";
                     p.lastname = "R";
                     // Set on purpose although the expected form has no email field, so the row
                     // fails if the address starts to be sent.
                     p.email = "never@sent.org";
                     // The three other ids are left unset and are still expected, as "0"; an unset
                     // id is sent, not dropped.
                     p.language_id = 2;
                     a.EditUserProfile(p, {});
                 },
                 "POST", "api/edit_user_profile/", kForm, true, "bearer",
                 {{"firstname", "Mika"},
                  {"lastname", "R"},
                  {"salutation_id", "0"},
                  {"gender_id", "0"},
                  {"mode_message_id", "0"},
                  {"language_id", "2"}},
                 ""},
        WireCase{"CreateStudentJsonArray",
                 [](WebAPI& a) {
                     ZeltorKorvo::Web::CreateStudentData s;
                     s.classID = 12;
                     s.groupID = 5;
                     s.firstName = "Ana";
                     s.lastName = "Diaz";
                     // Ids in this body are bare numbers, as in "grade_id":3, whereas the score
                     // and completion rows expect quoted ones. The object is wrapped in an array
                     // even for one student, and the consent flag is the string "True", which the
                     // row does not set.
                     s.gradeID = 3;
                     a.CreateStudent(s, {}, [](engine::net::WebRequest&) {});
                 },
                 "POST", "api/v2/create_student/", "application/json", true, "bearer", {},
                 R"([{"class_id":12,"group_id":5,"firstname":"Ana","lastname":"Diaz","has_media_consent":"True","grade_id":3}])"},
        WireCase{"SparksScorePut", [](WebAPI& a) { a.SparksScore(31, 80, {}, [](engine::net::WebRequest&) {}); },
                 "PUT", "api/v2/sparks_score/", "application/json", false, "bearer", {},
                 R"({"resourceID":"31","score":"80"})"},
        WireCase{"CompleteAssignmentPatch",
                 [](WebAPI& a) { a.CompleteAssignemntV2(77, 31, {}, [](engine::net::WebRequest&) {}); }, "PATCH",
                 "api/v2/complete_assignment/77/", "application/json", false, "bearer", {},
                 R"({"resource_id":"31","completed":"True"})"},
        WireCase{"CompletionWithoutTrailingSlash",
                 [](WebAPI& a) { a.CompleteAssignemnt(31, {}, "I liked it", [](engine::net::WebRequest&) {}); },
                 "POST", "api/completed_assignment_notification/31", kForm, true, "bearer",
                 {{"reflection_text1", "I liked it"}}, ""},
        WireCase{"AssignmentListQuery", [](WebAPI& a) { a.GetAssignmentsSparks(16, {}); }, "GET",
                 "api/v2/assignment_list/?game_type=16&completed=False", "<absent>", true, "bearer", {}, ""},
        WireCase{"SparkReportPath", [](WebAPI& a) { a.GetTeachersAssignmentsSparks(7, 5, {}, [](auto&) {}); },
                 "GET", "api/v2/sparks_data/7/0/5", "<absent>", true, "bearer", {}, ""},
        WireCase{"AssignWithoutClass",
                 [](WebAPI& a) { a.AssignResource(Assignment(0), {}, [](engine::net::WebRequest&) {}); }, "POST",
                 "api/v2/assign_resources/", kForm, true, "bearer",
                 {{"resourceID", "21"}, {"message", "Read this"}, {"date", "2026/03/09"}, {"students", "4,5"}}, ""},
        WireCase{"AssignWithClassLast",
                 [](WebAPI& a) { a.AssignResource(Assignment(7), {}, [](engine::net::WebRequest&) {}); }, "POST",
                 "api/v2/assign_resources/", kForm, true, "bearer",
                 {{"resourceID", "21"},
                  {"message", "Read this"},
                  {"date", "2026/03/09"},
                  {"students", "4,5"},
                  {"class_id", "7"}},
                 ""}),
    [](const ::testing::TestParamInfo<WireCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
