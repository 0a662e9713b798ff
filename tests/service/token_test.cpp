/*
 * Tests sign-in, token refresh and the bearer check over HTTP against a running service. The tests
 * use the shared fixture's server and client and its helpers for logging in and building
 * Authorization headers; most obtain a token, send it with a request and check the status and
 * JSON. The expected refusal depends on the cause: 400 for bad user credentials, a used refresh
 * token or an unknown grant type, 401 for bad client credentials, and 403 for a bearer path
 * without a live token.
 */
#include <regex>

#include "service/api_service.h"
#include "tests/service/service_fixture.h"

namespace zeltor::service::testing {
namespace {

using TokenEndpointTest = ServiceTest;

TEST_F(TokenEndpointTest, PasswordGrantGivesBearerPairThatOpensTheUserRecord) {
    const Account& student = server->config().seedAccounts.at("student");
    Reply r = Login(student.username, student.password);
    ASSERT_EQ(r.status, 200) << r.body;
    auto j = r.Json();
    EXPECT_EQ(j["token_type"], "Bearer");
    EXPECT_GT(j["expires_in"].get<int>(), 0);
    EXPECT_FALSE(j["access_token"].get<std::string>().empty());
    EXPECT_NE(j["access_token"], j["refresh_token"]);
    Reply user = client->Get("api/users_info/", {{"Authorization", "Bearer " + j["access_token"].get<std::string>()}});
    ASSERT_EQ(user.status, 200);
    EXPECT_EQ(user.Json()["username"], student.username);
    EXPECT_EQ(user.Json()["group"], "student");
}

TEST_F(TokenEndpointTest, RefusedLoginsAreInvalidGrantWithTheExactBody) {
    const Account& student = server->config().seedAccounts.at("student");
    // A wrong password and an unknown user must get the same answer, so the reply does not tell
    // which names exist. The last case adds a space to the right password, which fails if the
    // service trims its input.
    struct Case {
        std::string username, password;
    } cases[] = {{student.username, "wrong"}, {"nobody-here", "x"}, {student.username, ""}, {"", ""},
                 {student.username, student.password + " "}};
    for (const auto& c : cases) {
        Reply r = Login(c.username, c.password);
        EXPECT_EQ(r.status, 400) << c.username << "/" << c.password;
        // Compares the raw text and not parsed JSON, so key order and spacing are fixed as well.
        EXPECT_EQ(r.body, R"({"error":"invalid_grant","error_description":"Invalid credentials given."})");
    }
}

TEST_F(TokenEndpointTest, WrongClientCredentialsAreRefusedBeforeTheGrant) {
    const Account& student = server->config().seedAccounts.at("student");
    // The form itself is valid in every case, so a 401 can only come from the Authorization
    // header.
    Fields form = {{"grant_type", "password"}, {"username", student.username}, {"password", student.password}};
    const auto& c = server->config();
    // In order: no header, a wrong secret, text that is not Base64, and the right secret under the
    // wrong scheme.
    Headers cases[] = {{},
                       {{"Authorization", "Basic " + Base64Encode(c.clientId + ":wrong")}},
                       {{"Authorization", "Basic !!notbase64"}},
                       {{"Authorization", "Bearer " + c.clientSecret}}};
    for (const auto& headers : cases) {
        Reply r = client->PostForm("o/token/", form, headers);
        EXPECT_EQ(r.status, 401) << r.body;
        EXPECT_EQ(r.Json()["error"], "invalid_client");
    }
}

TEST_F(TokenEndpointTest, RefreshGrantRotatesTheRefreshToken) {
    const Account& teacher = server->config().seedAccounts.at("teacher");
    auto first = Login(teacher.username, teacher.password).Json();
    std::string refresh = first["refresh_token"];
    Reply r = client->PostForm("o/token/", {{"grant_type", "refresh_token"}, {"refresh_token", refresh}}, Basic());
    ASSERT_EQ(r.status, 200) << r.body;
    auto second = r.Json();
    EXPECT_NE(second["access_token"], first["access_token"]);
    EXPECT_EQ(second["token_type"], "Bearer");
    Reply user = client->Get("api/users_info/", {{"Authorization", "Bearer " + second["access_token"].get<std::string>()}});
    EXPECT_EQ(user.Json()["username"], teacher.username);
    // The first refresh used this token up, so sending it again must fail even though it was valid
    // a moment ago.
    Reply again = client->PostForm("o/token/", {{"grant_type", "refresh_token"}, {"refresh_token", refresh}}, Basic());
    EXPECT_EQ(again.status, 400);
    EXPECT_EQ(again.Json()["error"], "invalid_grant");
    // Sent with valid client credentials, so the request gets past the 401 check and is refused
    // for its grant type.
    Reply unknownGrant = client->PostForm("o/token/", {{"grant_type", "client_credentials"}}, Basic());
    EXPECT_EQ(unknownGrant.status, 400);
    EXPECT_EQ(unknownGrant.Json()["error"], "unsupported_grant_type");
}

TEST_F(TokenEndpointTest, AccessTokenStopsWorkingWhenItExpires) {
    int64_t now = 1'800'000'000;
    // The service reads the local variable through this reference, so changing it moves the
    // service's time. The clock is set before As signs in, so that the token is issued on this
    // time too.
    server->api().SetClock([&now] { return now; });
    Headers auth = As("student");
    EXPECT_EQ(client->Get("api/users_info/", auth).status, 200);
    // One second before a lifetime of 36000 seconds ends; the step of 2 below lands on 36001, one
    // second after it. The exact boundary is not tested.
    now += 36000 - 1;
    EXPECT_EQ(client->Get("api/users_info/", auth).status, 200);
    now += 2;
    EXPECT_EQ(client->Get("api/users_info/", auth).status, 403);
}

TEST_F(TokenEndpointTest, GuestAccountSignsInAsUser64561) {
    Reply r = client->Get("api/users_info/", As("guest"));
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(r.Json()["id"], 64561);
    // The guest account's password is expected to be its own username.
    EXPECT_EQ(server->config().guest.username, server->config().guest.password);
}

TEST_F(TokenEndpointTest, BearerPathsAnswer403WithoutALiveToken) {
    // The last case sends the valid client credentials: they identify the application, not a user,
    // so bearer paths must refuse them.
    Headers cases[] = {{}, {{"Authorization", " "}}, {{"Authorization", "Bearer "}},
                       {{"Authorization", "Bearer not-a-token"}}, {{"Authorization", Basic()[0].second}}};
    // Walks the service's own route table, so a bearer route added later is tested without a
    // change here.
    for (const auto& route : server->api().Routes().Routes()) {
        if (route.access != Access::Bearer) continue;
        // Fills each placeholder with 1, so a pattern such as "x/{id}/" becomes "x/1/". Only names
        // in lowercase letters match; another kind would stay in the path as written.
        std::string path = std::regex_replace(route.pattern, std::regex(R"(\{[a-z]+\})"), "1");
        for (const auto& headers : cases) {
            // The method comes from the route; one that Send does not support would give status 0
            // and fail the check.
            Reply r = client->Send(route.method, path, "", "application/x-www-form-urlencoded", headers);
            EXPECT_EQ(r.status, 403) << route.method << " " << path;
        }
    }
}

TEST_F(TokenEndpointTest, LogLinesCarryNoSecret) {
    const Account& student = server->config().seedAccounts.at("student");
    auto tokens = Login(student.username, student.password).Json();
    client->Get("api/users_info/", {{"Authorization", "Bearer " + tokens["access_token"].get<std::string>()}});
    auto lines = server->logLines();
    ASSERT_GE(lines.size(), 2u);
    // The login must be the first request logged, so fixture code that sends a request earlier
    // would break this line.
    EXPECT_NE(lines[0].find("POST /o/token/ 200"), std::string::npos) << lines[0];
    for (const auto& line : lines) {
        // substr(6) drops "Basic " and leaves the encoded credentials, so they are searched for in
        // that form as well as the plain secret. Each entry must be non-empty, since find locates
        // an empty string in any line.
        for (const std::string& secret : {student.password, tokens["access_token"].get<std::string>(),
                                          tokens["refresh_token"].get<std::string>(), server->config().clientSecret,
                                          Basic()[0].second.substr(6)}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace zeltor::service::testing
