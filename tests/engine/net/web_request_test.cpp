/*
 * Drives real requests over loopback and checks what goes out, what comes back and when callbacks
 * run. A request is built by a factory function, given headers, sent, and then moved along by
 * polling the current RequestPump until it is done. The echo server records parsed requests, while
 * the raw server replies with fixed bytes and shows the exact text it received. The pump is shared
 * state, so the fixture resets it before and after each test. The fixture also fails a test that
 * leaves a warning in the log, so tests that provoke warnings must take them first.
 */
#include "engine/net/web_request.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/request_pump.h"
#include "engine/testing/log_capture.h"
#include "tests/engine/net/echo_server.h"
#include "tests/engine/net/pump_until.h"
#include "tests/engine/net/loopback_socket.h"
#include "tests/engine/net/raw_http_server.h"

namespace {

using engine::net::FormFields;
using engine::net::RequestPump;
using engine::net::WebRequest;
using engine::net::WebRequestResult;
using nettest::EchoServer;
using nettest::PumpUntil;

// Callback counts of one request.
struct Outcome {
    int successes = 0;
    int failures = 0;
    // Both callbacks hold a pointer to this object, so it must stay in place and outlive any
    // request that may still call them.
    WebRequest::Callback Success() {
        return [this](WebRequest&) { ++successes; };
    }
    WebRequest::Callback Failure() {
        return [this](WebRequest&) { ++failures; };
    }
};

// Each test gets its own server and log capture. TearDown resets the pump first, so a warning from
// requests dropped by the reset is still seen by the log check.
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override { RequestPump::Reset(); }
    void TearDown() override {
        RequestPump::Reset();
        EXPECT_TRUE(log.TakeWarnings().empty());
    }

    // Sends and pumps until done; false when the bounded wait ran out.
    bool Run(const std::shared_ptr<WebRequest>& request, Outcome& outcome) {
        // True means just that the request finished, perhaps with an error, so tests check Result
        // or the counts afterwards.
        request->Send(outcome.Success(), outcome.Failure());
        return PumpUntil([&] { return request->IsDone(); });
    }

    engine::testing::LogCapture log;
    EchoServer server;
};

// A port that was just free: nothing listens there.
int ClosedPort() {
    int port = 0;
    // Bind stores the chosen port and returns the descriptor, which is closed at once. A
    // connection to that port is then refused instead of waiting for an answer.
    close(nettest::LoopbackSocket::Bind(&port));
    return port;
}

// One row of the table. The request is made by a function because the server's address is not
// known until the fixture exists, after the table has been built.
struct KindCase {
    const char* name;
    std::function<std::shared_ptr<WebRequest>(const std::string& url)> make;
    const char* method;
    const char* contentType;  // "<absent>" when none may be sent
    const char* body;
};

class WebRequestKinds : public WebRequestTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(WebRequestKinds, SendMethodHeadersAndBodyAsGiven) {
    const KindCase& c = GetParam();
    auto request = c.make(server.Url("/echo"));
    request->SetRequestHeader("Authorization", "Bearer abc123");
    request->SetRequestHeader("accept-language", "en-US;q=0.8, es-US;q=0.2,");
    Outcome outcome;
    ASSERT_TRUE(Run(request, outcome));
    EXPECT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(outcome.failures, 0);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Error(), "");

    const auto seen = server.Requests();
    // The count is asserted before seen[0] is used, because an empty list would make the index
    // invalid.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, c.method);
    EXPECT_EQ(seen[0].path, "/echo");
    EXPECT_EQ(seen[0].body, c.body);
    // HeaderOr gives "<absent>" for a missing header, so one comparison covers both a header that
    // must be sent and one that must not.
    EXPECT_EQ(seen[0].HeaderOr("Content-Type"), c.contentType);
    EXPECT_EQ(seen[0].HeaderOr("Authorization"), "Bearer abc123");
    EXPECT_EQ(seen[0].HeaderOr("accept-language"), "en-US;q=0.8, es-US;q=0.2,");
    // An Expect header would ask the server for an interim answer before the body is sent. None
    // may be added on the caller's behalf.
    EXPECT_EQ(seen[0].HeaderOr("Expect"), "<absent>");
    // The echo handler replies with the body it got.
    EXPECT_EQ(request->Text(), c.body);
}

// The rows cover bodies with and without content. EmptyPost gives no content type and sends none,
// while EmptyPatch gives one and must send it even though the body is empty. The last argument
// turns the row's name into the test name, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, WebRequestKinds,
    ::testing::Values(
        KindCase{"Get", [](const std::string& url) { return WebRequest::Get(url); }, "GET", "<absent>", ""},
        KindCase{"FormPost",
                 [](const std::string& url) {
                     // Form encoding works on UTF-8 bytes: a blank becomes +, a real + becomes
                     // %2B, and ñ becomes the two bytes %C3%B1. Fields keep their order, and an
                     // empty value still sends "empty=".
                     return WebRequest::PostForm(url, FormFields{{"username", "ana maría"},
                                                                 {"password", "p&ss=w+rd/ñ"},
                                                                 {"grant_type", "password"},
                                                                 {"empty", ""}});
                 },
                 "POST", "application/x-www-form-urlencoded",
                 "username=ana+mar%C3%ADa&password=p%26ss%3Dw%2Brd%2F%C3%B1&grant_type=password&empty="},
        KindCase{"JsonPost",
                 [](const std::string& url) {
                     // A JSON body is sent as given: the non-ASCII letters and the escaped quotes
                     // reach the server byte for byte.
                     return WebRequest::Post(url, R"({"title":"Ünï \"q\""})", "application/json");
                 },
                 "POST", "application/json", R"({"title":"Ünï \"q\""})"},
        KindCase{"Put",
                 [](const std::string& url) { return WebRequest::Put(url, R"({"score":5})", "application/json"); },
                 "PUT", "application/json", R"({"score":5})"},
        KindCase{"Patch",
                 [](const std::string& url) { return WebRequest::Patch(url, R"({"a":[1]})", "application/json"); },
                 "PATCH", "application/json", R"({"a":[1]})"},
        KindCase{"EmptyPost", [](const std::string& url) { return WebRequest::Post(url, "", ""); }, "POST",
                 "<absent>", ""},
        KindCase{"EmptyPatch", [](const std::string& url) { return WebRequest::Patch(url, "", "application/json"); },
                 "PATCH", "application/json", ""},
        KindCase{"DeleteWithBody",
                 [](const std::string& url) { return WebRequest::Create("DELETE", url, "{}", "application/json"); },
                 "DELETE", "application/json", "{}"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A content type set by the caller must replace the one PostForm brings, not travel beside it. The
// count of 1 checks that, and the body is still encoded as a form.
TEST_F(WebRequestTest, GivenContentTypeHeaderOverridesTheFormType) {
    auto request = WebRequest::PostForm(server.Url("/echo"), {{"a", "1"}, {"b", "2"}});
    request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded;charset=UTF-8");
    Outcome outcome;
    ASSERT_TRUE(Run(request, outcome));
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].HeaderOr("Content-Type"), "application/x-www-form-urlencoded;charset=UTF-8");
    EXPECT_EQ(seen[0].headers.count("Content-Type"), 1u);
    EXPECT_EQ(seen[0].body, "a=1&b=2");
}

TEST_F(WebRequestTest, BlankHeaderValueIsSentAsAnEmptyHeader) {
    // The raw server is used because the check needs the exact header bytes, which a parsed
    // request would not show.
    nettest::RawHttpServer raw("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    auto request = WebRequest::Put(raw.Url("/api/score/"), R"({"s":1})", "application/json");
    // A value of one blank goes out as "Authorization:" followed directly by the line end. The
    // header is neither dropped nor sent with a trailing blank.
    request->SetRequestHeader("Authorization", " ");
    request->SetRequestHeader("X-Later", "first");
    request->SetRequestHeader("x-later", "second");  // same name: replaces
    Outcome outcome;
    ASSERT_TRUE(Run(request, outcome));
    EXPECT_EQ(request->Text(), "ok");
    const auto requests = raw.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& text = requests[0];
    // A search backwards from position 0 can match just at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind("PUT /api/score/ HTTP/1.1\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("\r\nAuthorization:\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nX-Later: second\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("first"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nContent-Type: application/json\r\n"), std::string::npos) << text;
    // The second search starts one character past the first hit, so finding nothing proves that
    // the header occurs once.
    EXPECT_EQ(text.find("Content-Type", text.find("Content-Type") + 1), std::string::npos) << text;
    // The JSON text is 7 characters long, so this compares the tail of the request with the whole
    // body.
    EXPECT_EQ(text.substr(text.size() - 7), R"({"s":1})");
}

// An empty body must still be announced with Content-Length: 0, so that the server knows nothing
// follows. One server takes both requests in turn, which is why requests[1] is the PATCH.
TEST_F(WebRequestTest, EmptyPutAndPatchStillSendALength) {
    nettest::RawHttpServer raw("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    for (const char* method : {"PUT", "PATCH"}) {
        auto request = WebRequest::Create(method, raw.Url("/x"), "", "application/json");
        Outcome outcome;
        ASSERT_TRUE(Run(request, outcome));
        EXPECT_EQ(outcome.successes, 1);
    }
    const auto requests = raw.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const std::string& text : requests) {
        EXPECT_NE(text.find("\r\nContent-Length: 0\r\n"), std::string::npos) << text;
    }
    EXPECT_EQ(requests[1].rfind("PATCH /x HTTP/1.1\r\n", 0), 0u);
}

TEST_F(WebRequestTest, ErrorTextUsesTheStandardPhraseNotTheServers) {
    // The server's own phrase must not show up in the error text: code 404 selects "Not Found"
    // whatever the status line says. The body "gone" stays readable although the request failed.
    nettest::RawHttpServer raw("HTTP/1.1 404 Nothing Here Mate\r\nContent-Length: 4\r\nConnection: close\r\n\r\ngone");
    auto request = WebRequest::Get(raw.Url("/missing"));
    Outcome outcome;
    ASSERT_TRUE(Run(request, outcome));
    EXPECT_EQ(request->Error(), "404 Not Found");
    EXPECT_EQ(request->Text(), "gone");
    EXPECT_EQ(outcome.failures, 1);
}

TEST_F(WebRequestTest, ConnectionDroppedWithoutReplyIsATransportFailure) {
    nettest::RawHttpServer raw("");
    auto request = WebRequest::Get(raw.Url("/drop"));
    Outcome outcome;
    ASSERT_TRUE(Run(request, outcome));
    // With no status line there is no HTTP status to report, so this counts as a connection error
    // and not a protocol error.
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Received no data in response");
    EXPECT_EQ(outcome.failures, 1);
}

// A line break in a name or value would let a caller add header lines of its own. Such a header is
// left out with a warning, and the request itself can still be sent.
TEST_F(WebRequestTest, HeadersWithLineBreaksAreRefused) {
    auto request = WebRequest::Get(server.Url("/echo"));
    request->SetRequestHeader("X-Evil", "a\r\nX-Injected: yes");
    request->SetRequestHeader("X-Bad\nName", "v");
    // Taking the warnings empties the capture, which TearDown requires. Two are expected: one for
    // the break in a value, one for the break in a name.
    const auto errors = log.TakeWarnings();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("WebRequest::SetRequestHeader"), std::string::npos);
    Outcome outcome;
    ASSERT_TRUE(Run(request, outcome));
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].HeaderOr("X-Injected"), "<absent>");
    EXPECT_EQ(seen[0].HeaderOr("X-Evil"), "<absent>");
}

struct StatusCase {
    int status;
    const char* error;
};

class WebRequestStatus : public WebRequestTest, public ::testing::WithParamInterface<StatusCase> {};

// The status decides the outcome: from 400 upwards the failure callback runs and the error is code
// plus phrase, while 201 and 202 succeed with no error text. The body can be read in both cases.
TEST_P(WebRequestStatus, ErrorTextIsCodeAndStandardPhrase) {
    const StatusCase& c = GetParam();
    auto request = WebRequest::Get(server.Url("/status/" + std::to_string(c.status)));
    Outcome outcome;
    ASSERT_TRUE(Run(request, outcome));
    EXPECT_EQ(request->ResponseCode(), c.status);
    EXPECT_EQ(request->Error(), c.error);
    EXPECT_EQ(request->Text(), "Duplicate Assignment");
    if (c.status >= 400) {
        EXPECT_EQ(request->Result(), WebRequestResult::ProtocolError);
        EXPECT_EQ(outcome.failures, 1);
        EXPECT_EQ(outcome.successes, 0);
    } else {
        EXPECT_EQ(request->Result(), WebRequestResult::Success);
        EXPECT_EQ(outcome.successes, 1);
    }
}

// Code 499 has no standard phrase and falls back to "Unknown Error". The row for 400 sits exactly
// on the border between success and failure.
INSTANTIATE_TEST_SUITE_P(Table, WebRequestStatus,
                         ::testing::Values(StatusCase{403, "403 Forbidden"}, StatusCase{400, "400 Bad Request"},
                                           StatusCase{404, "404 Not Found"}, StatusCase{409, "409 Conflict"},
                                           StatusCase{500, "500 Internal Server Error"},
                                           StatusCase{401, "401 Unauthorized"},
                                           StatusCase{503, "503 Service Unavailable"},
                                           StatusCase{499, "499 Unknown Error"}, StatusCase{201, ""},
                                           StatusCase{202, ""}),
                         [](const auto& testCase) { return std::to_string(testCase.param.status); });

TEST_F(WebRequestTest, RefusedConnectionCannotConnect) {
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x");
    Outcome outcome;
    ASSERT_TRUE(Run(request, outcome));
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Cannot connect to destination host");
    // No reply arrived, so the response code stays 0. The detail text adds to the fixed error
    // phrase and is checked just for being present, not for its wording.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_FALSE(request->ErrorDetail().empty());
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.successes, 0);
}

TEST_F(WebRequestTest, UnresolvableNameCannotResolve) {
    // The .invalid ending is reserved and never resolves, so the outcome does not depend on what
    // names exist.
    auto request = WebRequest::Get("http://no-such-host.invalid/api/");
    Outcome outcome;
    ASSERT_TRUE(Run(request, outcome));
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Cannot resolve destination host");
    EXPECT_EQ(outcome.failures, 1);
}

TEST_F(WebRequestTest, OtherTransportFailuresAreDescribed) {
    // A redirect may not lead to a local file.
    nettest::RawHttpServer raw("HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n");
    struct Case {
        std::string url;
        std::string error;
    };
    // The first address has a scheme that is not accepted, and the second lacks the closing
    // bracket of its IPv6 host. The third starts as valid HTTP and fails on the redirect target,
    // with the same text as a bad scheme given directly.
    const std::vector<Case> cases = {
        {"ftp://127.0.0.1/file", "Unsupported protocol"},
        {"http://[::1/", "Malformed URL"},
        {raw.Url("/to-file"), "Unsupported protocol"},
    };
    for (const Case& c : cases) {
        auto request = WebRequest::Get(c.url);
        Outcome outcome;
        ASSERT_TRUE(Run(request, outcome)) << c.url;
        EXPECT_EQ(request->Error(), c.error) << c.url;
    }
}

TEST_F(WebRequestTest, APeerThatAnswersWithoutHttpGivesAnUnreadableReply) {
    struct Case {
        const char* name;
        std::string reply;
    };
    // None of these replies starts with an HTTP status line. The JSON one matters most: it could
    // pass for a usable body, yet it must not be taken as a success.
    const std::vector<Case> cases = {
        {"plain words", "this is not an HTTP reply at all\r\n\r\n"},
        {"binary noise", "\x01\x02\xff\xfe garbage\n"},
        {"a JSON body without a status line", "{\"id\": 3}\n"},
    };
    for (const Case& c : cases) {
        // A new server per case ties each reply to its own request.
        nettest::RawHttpServer raw(c.reply);
        auto request = WebRequest::Get(raw.Url("/api/users_info/"));
        Outcome outcome;
        ASSERT_TRUE(Run(request, outcome)) << c.name;
        EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError) << c.name;
        EXPECT_EQ(request->Error(), std::string(engine::net::kUnreadableReply)) << c.name;
        EXPECT_EQ(request->ResponseCode(), 0) << c.name;
        EXPECT_EQ(outcome.failures, 1) << c.name;
    }
}

TEST_F(WebRequestTest, ARefusedReplyBecomesADataProcessingErrorAndKeepsItsBody) {
    auto request = WebRequest::Get(server.Url("/echo?i=4"));
    Outcome outcome;
    ASSERT_TRUE(Run(request, outcome));
    ASSERT_TRUE(request->Succeeded());
    const std::string body = request->Text();
    // Refusing turns a finished success into a failure. The caller's reason goes to ErrorDetail,
    // while Error gets the same fixed text as a reply that was not HTTP. Body and response code
    // stay, so the caller can still inspect what was refused.
    request->RefuseReply("not a user record");
    EXPECT_EQ(request->Result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(request->Error(), std::string(engine::net::kUnreadableReply));
    EXPECT_EQ(request->ErrorDetail(), "not a user record");
    EXPECT_EQ(request->Text(), body);
    EXPECT_EQ(request->ResponseCode(), 200);

    // Only a success can be refused: a failure keeps its own error.
    auto refused = WebRequest::Get("http://no-such-host.invalid/api/");
    Outcome second;
    ASSERT_TRUE(Run(refused, second));
    refused->RefuseReply("ignored");
    EXPECT_EQ(refused->Error(), "Cannot resolve destination host");
    EXPECT_EQ(refused->Result(), WebRequestResult::ConnectionError);
}

TEST_F(WebRequestTest, CallbacksRunOnlyInsidePollOnTheCallingThread) {
    auto request = WebRequest::Get(server.Url("/echo?i=7"));
    std::thread::id callbackThread;
    int calls = 0;
    // The callback writes to locals by reference, so the request has to finish within this test.
    // It receives the very object that was sent, not a copy.
    request->Send([&](WebRequest& r) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        EXPECT_EQ(&r, request.get());
    });
    // Send merely starts the request. Even with a fast local server nothing may complete before
    // the first poll, so code after Send can rely on its callbacks not having run yet.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(PumpUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(request->Text(), "7");
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
    RequestPump::Current().Poll();
    EXPECT_EQ(calls, 1);  // once only
}

TEST_F(WebRequestTest, AbortGivesNeitherCallback) {
    // The reply to /hold is kept back until Release is called, so the request is certain to be
    // unfinished when it is aborted.
    auto running = WebRequest::Get(server.Url("/hold"));
    Outcome runningOutcome;
    running->Send(runningOutcome.Success(), runningOutcome.Failure());
    // A few polls get the transfer under way, so that the abort hits a running request and not one
    // still waiting to start.
    for (int i = 0; i < 5; ++i) {
        RequestPump::Current().Poll();
    }
    running->Abort();
    EXPECT_TRUE(running->IsDone());
    EXPECT_EQ(running->Result(), WebRequestResult::Aborted);
    EXPECT_EQ(running->Error(), "Request aborted");
    // The pump lets go of the request during Abort itself; no further poll is needed.
    EXPECT_EQ(RequestPump::Current().RunningCount(), 0u);

    auto unsent = WebRequest::Get(server.Url("/echo"));
    // Aborting before Send is final. The later Send runs neither callback and logs no warning
    // either, or TearDown would fail.
    unsent->Abort();
    Outcome unsentOutcome;
    unsent->Send(unsentOutcome.Success(), unsentOutcome.Failure());

    auto done = WebRequest::Get(server.Url("/echo"));
    Outcome doneOutcome;
    ASSERT_TRUE(Run(done, doneOutcome));
    done->Abort();  // finished already: keeps its result
    EXPECT_EQ(done->Result(), WebRequestResult::Success);

    // Now the held reply may go out. Twenty rounds of up to 10 ms each give a late callback about
    // 200 ms to show itself before the counts are checked.
    server.Release();
    for (int i = 0; i < 20; ++i) {
        RequestPump::Current().Poll();
        RequestPump::Current().Wait(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(runningOutcome.successes + runningOutcome.failures, 0);
    EXPECT_EQ(unsentOutcome.successes + unsentOutcome.failures, 0);
    EXPECT_EQ(unsent->Result(), WebRequestResult::Aborted);
    EXPECT_EQ(doneOutcome.successes, 1);
}

TEST_F(WebRequestTest, AbandonStopsLikeAbortButLeavesNoErrorText) {
    auto running = WebRequest::Get(server.Url("/hold"));
    Outcome outcome;
    running->Send(outcome.Success(), outcome.Failure());
    for (int i = 0; i < 5; ++i) {
        RequestPump::Current().Poll();
    }
    // Abandon differs from Abort in one visible way: Error stays empty instead of "Request
    // aborted". The result is Aborted in both cases, so code that tests Result cannot tell them
    // apart.
    running->Abandon();
    EXPECT_TRUE(running->IsDone());
    EXPECT_EQ(running->Result(), WebRequestResult::Aborted);
    EXPECT_EQ(running->Error(), "");
    EXPECT_EQ(RequestPump::Current().RunningCount(), 0u);
    server.Release();
    for (int i = 0; i < 20; ++i) {
        RequestPump::Current().Poll();
        RequestPump::Current().Wait(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(outcome.successes + outcome.failures, 0);
    EXPECT_EQ(running->Text(), "") << "no reply data is taken after it was given up";
}

TEST_F(WebRequestTest, ResetAbortsRunningRequestsWithoutCallbacks) {
    auto request = WebRequest::Get(server.Url("/hold"));
    Outcome outcome;
    request->Send(outcome.Success(), outcome.Failure());
    RequestPump::Current().Poll();
    // The test still owns the request, so its result can be read after the pump has let it go.
    RequestPump::Reset();
    EXPECT_EQ(request->Result(), WebRequestResult::Aborted);
    server.Release();
    RequestPump::Current().Poll();
    EXPECT_EQ(outcome.successes + outcome.failures, 0);
}

TEST_F(WebRequestTest, ResetFromACallbackWaitsForThePollToEnd) {
    auto first = WebRequest::Get(server.Url("/echo?i=1"));
    auto second = WebRequest::Get(server.Url("/hold"));
    Outcome secondOutcome;
    // The reset is asked for while the pump is inside its own Poll. The first request still ends
    // as a success, and the second, held one is aborted without a callback.
    first->Send([](WebRequest&) { RequestPump::Reset(); });
    second->Send(secondOutcome.Success(), secondOutcome.Failure());
    ASSERT_TRUE(PumpUntil([&] { return first->IsDone(); }));
    EXPECT_EQ(first->Result(), WebRequestResult::Success);
    EXPECT_EQ(second->Result(), WebRequestResult::Aborted);
    EXPECT_EQ(secondOutcome.successes + secondOutcome.failures, 0);
}

TEST_F(WebRequestTest, HundredRequestsInFlightAllComplete) {
    constexpr int kCount = 100;
    std::vector<std::shared_ptr<WebRequest>> requests;
    // The list has its full size from the start, so each callback can fill its own slot in
    // whatever order the replies arrive. The index is captured by value because the loop variable
    // changes.
    std::vector<std::string> texts(kCount);
    int completed = 0;
    for (int i = 0; i < kCount; ++i) {
        auto request = WebRequest::Get(server.Url("/echo?i=" + std::to_string(i)));
        request->Send([&texts, &completed, i](WebRequest& r) {
            texts[i] = r.Text();
            ++completed;
        });
        requests.push_back(request);
    }
    // All 100 count as running straight after Send, before any poll.
    EXPECT_EQ(RequestPump::Current().RunningCount(), static_cast<std::size_t>(kCount));
    // The limit is raised to 60 seconds for this number of requests. The count reaches 100 when
    // the last callback has run.
    ASSERT_TRUE(PumpUntil([&] { return completed == kCount; }, std::chrono::seconds(60)));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(texts[i], std::to_string(i));
        EXPECT_EQ(requests[i]->Result(), WebRequestResult::Success);
    }
    EXPECT_EQ(RequestPump::Current().RunningCount(), 0u);
}

TEST_F(WebRequestTest, RedirectIsFollowedAndHeadersAreReadable) {
    auto request = WebRequest::Get(server.Url("/redirect"));
    Outcome outcome;
    ASSERT_TRUE(Run(request, outcome));
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->GetResponseHeader("x-echo-marker"), "yes");
    EXPECT_EQ(request->GetResponseHeader("Location"), std::nullopt);  // the redirect's own header is gone
    EXPECT_EQ(request->GetResponseHeader("content-type"), "text/plain");
    const auto seen = server.Requests();
    // The server saw two requests, the original and the one that followed the redirect. The caller
    // sees just the final reply, with code 200.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].query.at("from"), "redirect");
}

TEST_F(WebRequestTest, AddressWithBlanksAndNonAsciiIsEscaped) {
    // Blanks and ñ are escaped for the wire, but the & and = that divide the query are left alone,
    // so the server decodes two parameters. Url still returns the address as it was given.
    auto request = WebRequest::Get(server.Url("/echo?q=gato feliz ñ&page=2"));
    Outcome outcome;
    ASSERT_TRUE(Run(request, outcome));
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].query.at("q"), "gato feliz ñ");
    EXPECT_EQ(seen[0].query.at("page"), "2");
    EXPECT_EQ(request->Url(), server.Url("/echo?q=gato feliz ñ&page=2"));
}

TEST_F(WebRequestTest, SendingTwiceOrWithoutSharedOwnerIsRefused) {
    auto request = WebRequest::Get(server.Url("/echo"));
    Outcome outcome;
    ASSERT_TRUE(Run(request, outcome));
    // Three misuses follow, each with one warning in this order: a second Send, a header set after
    // Send, and a Send on an object that no shared_ptr owns. A request runs on after Send returns,
    // so it needs an owner that can keep it alive.
    request->Send();
    request->SetRequestHeader("X", "y");
    WebRequest onStack("GET", server.Url("/echo"), "", "");
    onStack.Send();
    const auto errors = log.TakeWarnings();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("already sent"), std::string::npos);
    EXPECT_NE(errors[1].find("after Send"), std::string::npos);
    EXPECT_NE(errors[2].find("shared_ptr"), std::string::npos);
    // The refused Send never started the request, so it is not done either.
    EXPECT_FALSE(onStack.IsDone());
    EXPECT_EQ(outcome.successes, 1);
}

TEST_F(WebRequestTest, InvalidMethodFailsOnTheNextPoll) {
    // The method holds a blank and a line break, which would corrupt the request line. Send
    // reports nothing; the failure arrives through the callback on the next poll, like other
    // errors, and nothing reaches the server.
    auto request = WebRequest::Create("GE T\r\n", server.Url("/echo"));
    Outcome outcome;
    request->Send(outcome.Success(), outcome.Failure());
    EXPECT_FALSE(request->IsDone());
    RequestPump::Current().Poll();
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Invalid request method");
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_TRUE(server.Requests().empty());
}

TEST(WebRequestResultText, EveryValuePrints) {
    EXPECT_EQ(engine::net::ToString(WebRequestResult::InProgress), "InProgress");
    EXPECT_EQ(engine::net::ToString(WebRequestResult::Success), "Success");
    EXPECT_EQ(engine::net::ToString(WebRequestResult::ConnectionError), "ConnectionError");
    EXPECT_EQ(engine::net::ToString(WebRequestResult::ProtocolError), "ProtocolError");
    EXPECT_EQ(engine::net::ToString(WebRequestResult::DataProcessingError), "DataProcessingError");
    EXPECT_EQ(engine::net::ToString(WebRequestResult::Aborted), "Aborted");
    // The test framework must also print the name, so that a failed comparison of results shows a
    // word and not a number or raw bytes.
    EXPECT_EQ(::testing::PrintToString(WebRequestResult::Aborted), "Aborted");
}

}  // namespace
