/*
 * Sends the service input that an honest client would not: foreign host names, deeply nested JSON,
 * oversized bodies, forms with huge numbers of fields, and requests that trickle in. Requests that
 * the ordinary client cannot form go over a raw connection, written byte for byte. JsonBuilder and
 * FormBody are also called directly, to pin the exact limits behind the refusals. Several tests
 * end with a plain request to show that the service still answers.
 */
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "service/api_service.h"
#include "service/database.h"
#include "service/form_body.h"
#include "service/json_builder.h"
#include "tests/service/raw_connection.h"
#include "tests/service/service_fixture.h"
#include "tests/shared/peak_memory.h"

namespace zeltor::service::testing {
namespace {

using Clock = std::chrono::steady_clock;

class HostileClientTest : public ServiceTest {
protected:
    // A public resource with a picture.
    std::string PictureResource() {
        // The id is copied out as text while the store is lent to the callback. If no row fits it
        // becomes 0, and the request made with it then fails its status check.
        std::string id;
        server->api().WithStore([&](Database& db, MediaStore&) {
            id = std::to_string(
                db.QueryInt("SELECT id FROM resources WHERE status = 4 AND deleted = 0 AND image <> '' LIMIT 1")
                    .value_or(0));
        });
        return id;
    }

    // One GET sent over a raw connection with the given Host line ("" for none); the reply's
    // status and body.
    std::pair<int, std::string> GetWithHost(const std::string& path, const std::string& host, const Headers& auth) {
        // A raw connection leaves the Host line to the caller, who can send a false one or none.
        RawConnection connection(server->port());
        std::string request = "GET /" + path + " HTTP/1.1\r\n";
        if (!host.empty()) request += "Host: " + host + "\r\n";
        for (const auto& [name, value] : auth) request += name + ": " + value + "\r\n";
        // Asks the service to close after its reply, so that ReadAll meets the end of the stream.
        request += "Connection: close\r\n\r\n";
        EXPECT_TRUE(connection.Send(request));
        std::string reply = connection.ReadAll(10000);
        size_t space = reply.find(' ');
        size_t bodyStart = reply.find("\r\n\r\n");
        // Status 0 marks a reply that is not complete HTTP and hands back the raw text for the
        // failure message.
        if (space == std::string::npos || bodyStart == std::string::npos) return {0, reply};
        // In "HTTP/1.1 200 OK" the first space is at 8, so the three digits start at 9. The body
        // starts after the four characters of the blank line.
        return {std::stoi(reply.substr(space + 1, 3)), reply.substr(bodyStart + 4)};
    }
};

TEST_F(HostileClientTest, MediaAddressesNeverComeFromTheHostHeader) {
    Headers teacher = As("teacher");
    const std::string path = "api/resources_info/" + PictureResource() + "/";
    const std::string own = "http://127.0.0.1:" + std::to_string(server->port()) + "/";
    struct Case {
        std::string host;
        int status;
    };
    // Another name or another loopback address is refused, with or without the right port. The
    // service's own names pass in any letter case, without a port, or with no Host line at all.
    const std::vector<Case> cases = {
        {"evil.example.com", 400},
        {"evil.example.com:" + std::to_string(server->port()), 400},
        {"127.0.0.2", 400},
        {"127.0.0.1:" + std::to_string(server->port()), 200},
        {"127.0.0.1", 200},
        {"LOCALHOST:" + std::to_string(server->port()), 200},
        {"", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        auto [status, body] = GetWithHost(path, c.host, teacher);
        ASSERT_EQ(status, c.status) << body;
        if (status != 200) {
            EXPECT_EQ(body.find("evil"), std::string::npos);
            continue;
        }
        nlohmann::json resource = nlohmann::json::parse(body, nullptr, false);
        ASSERT_TRUE(resource.is_object()) << body;
        std::string image = resource.value("resource_image", std::string());
        ASSERT_FALSE(image.empty());
        EXPECT_EQ(image.rfind(own, 0), 0u) << image;
    }
}

TEST_F(HostileClientTest, NestingDeeperThanTheAppsLimitIsRefusedWhileReading) {
    // nested(3) gives [[[]]]. Depth 512 is the last one accepted.
    auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(JsonBuilder::Parse(nested(512)).has_value());
    EXPECT_FALSE(JsonBuilder::Parse(nested(513)).has_value());
    // Twenty million open brackets: a parser that recursed once for each would run out of stack,
    // so reading has to stop at the limit.
    EXPECT_FALSE(JsonBuilder::Parse(std::string(20'000'000, '[')).has_value());
    // The name a comes twice, and the later value replaces the whole array given first.
    auto value = JsonBuilder::Parse(R"({"a":[1,{"b":null,"c":"x"}],"d":true,"a2":2.5,"a":"last"})");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->at("a"), "last");
    EXPECT_EQ(value->at("d"), true);
    EXPECT_EQ(value->at("a2"), 2.5);
    // Text that ends early and text that goes on after a complete value are both refused.
    EXPECT_FALSE(JsonBuilder::Parse("{\"a\":").has_value());
    EXPECT_FALSE(JsonBuilder::Parse("[1] 2").has_value());

    Headers student = As("student");
    // 600,000 bytes stay below the size limit of this route, so the refusal comes from the depth.
    Reply deep = client->Send("PUT", "api/v2/sparks_score/", std::string(600'000, '['), "application/json", student);
    EXPECT_EQ(deep.status, 400) << deep.body;
    EXPECT_NE(deep.body.find("nested too deep"), std::string::npos) << deep.body;
}

// A body whose size shows only while it is read (sent in chunks) and that nests too deep is
// refused for its shape with the service's error record; one that is only too large keeps
// the size refusal.
TEST_F(HostileClientTest, ABodyTooDeepIsRefusedForItsShapeEvenWhenItIsAlsoTooLarge) {
    const Headers student = As("student");
    struct Case {
        const char* name;
        std::string body;
        int status;
        const char* error;
    };
    // 1,200,000 times "1," plus the outer brackets and the last 1 make 2,400,003 bytes at a depth
    // of one.
    const std::string flat = "[" + [] {
        std::string items;
        for (int i = 0; i < 1'200'000; ++i) items += "1,";
        return items;
    }() + "1]";
    // The first two nest for real and get 400, even at 30 MiB. In the third the brackets are
    // characters of a string and do not nest, so its size of 2,000,004 bytes decides.
    const std::vector<Case> cases = {
        {"a million deep", std::string(1'000'000, '[') + std::string(1'000'000, ']'), 400, "invalid_request"},
        {"30 MiB of nested arrays", std::string(30u * 1024u * 1024u, '['), 400, "invalid_request"},
        {"deep only inside a string", "[\"" + std::string(2'000'000, '[') + "\"]", 413, "payload_too_large"},
        {"large and flat", flat, 413, "payload_too_large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawConnection connection(server->port());
        std::string head = "PUT /api/v2/sparks_score/ HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server->port()) +
                           "\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n";
        for (const auto& [name, value] : student) head += name + ": " + value + "\r\n";
        head += "Connection: close\r\n\r\n";
        ASSERT_TRUE(connection.Send(head));
        constexpr size_t kChunk = 256u * 1024u;
        for (size_t at = 0; at < c.body.size(); at += kChunk) {
            const std::string piece = c.body.substr(at, kChunk);
            char size[32];
            // Each chunk starts with its length in hexadecimal: a full piece of 262,144 bytes is
            // announced as 40000.
            std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
            // The service may answer and close before the whole body is sent.
            if (!connection.Send(size + piece + "\r\n")) break;
        }
        // A chunk of length zero ends the body. The result is not checked, because the service may
        // have closed the connection by now.
        connection.Send("0\r\n\r\n");
        const std::string reply = connection.ReadAll(30000);
        ASSERT_EQ(reply.rfind("HTTP/1.1 ", 0), 0u) << reply.substr(0, 200);
        // The prefix checked above is nine characters long, so the status number starts at index
        // 9.
        EXPECT_EQ(std::atoi(reply.c_str() + 9), c.status) << reply.substr(0, 300);
        const size_t bodyAt = reply.find("\r\n\r\n");
        ASSERT_NE(bodyAt, std::string::npos);
        // The search starts at the end of the headers, so a header cannot satisfy it.
        EXPECT_NE(reply.find(std::string("\"error\":\"") + c.error + "\"", bodyAt), std::string::npos)
            << reply.substr(bodyAt, 300);
    }
    EXPECT_EQ(client->Get("").status, 200) << "the service still answers";
}

TEST_F(HostileClientTest, JsonPrefixDepthIgnoresStringsAndClosedNesting) {
    EXPECT_TRUE(JsonBuilder::PrefixNestsTooDeep(std::string(513, '[')));
    EXPECT_FALSE(JsonBuilder::PrefixNestsTooDeep(std::string(512, '[')));
    EXPECT_FALSE(JsonBuilder::PrefixNestsTooDeep("[\"" + std::string(600, '{') + "\"]"));
    // The escaped quote does not end the string, so the 600 brackets after it are still text.
    EXPECT_FALSE(JsonBuilder::PrefixNestsTooDeep("[\"\\\"" + std::string(600, '[')));
    std::string closed;
    // 2000 arrays are opened in total but at most two are open at once. Depth counts what is open,
    // not what has been seen.
    for (int i = 0; i < 1000; ++i) closed += "[[]]";
    EXPECT_FALSE(JsonBuilder::PrefixNestsTooDeep(closed));
    // Arrays and objects share one count: 300 and 300 make 600, above 512.
    EXPECT_TRUE(JsonBuilder::PrefixNestsTooDeep(std::string(300, '[') + std::string(300, '{')));
}

TEST_F(HostileClientTest, BodiesAreCappedByRoute) {
    Headers student = As("student");
    // Lists and scores carry small bodies; a large one is refused before it is read.
    std::string big(3u * 1024u * 1024u, '[');
    // These brackets also nest too deep, yet the answer is 413: here the size is known up front
    // and settles the matter first.
    Reply score = client->Send("PUT", "api/v2/sparks_score/", big, "application/json", student);
    EXPECT_EQ(score.status, 413) << score.body;
    Reply list = client->PostForm("api/get_resources/", {{"keywords", std::string(2u * 1024u * 1024u, 'k')}}, student);
    EXPECT_EQ(list.status, 413) << list.body;
    // Routes that take pictures still take large ones.
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(3u * 1024u * 1024u, 'p');
    // Base64 turns 3 MiB into just over 4 MiB, so this accepted body is larger than both refused
    // ones.
    Reply created = client->PostForm(
        "api/create_resource/",
        {{"title", "Big picture"}, {"game_id", "3"}, {"base64_icon", "base64" + Base64Encode(png)}}, As("teacher"));
    EXPECT_EQ(created.status, 200) << created.body;
    EXPECT_EQ(client->Get("").status, 200) << "the service still answers";
}

TEST_F(HostileClientTest, FormsWithTooManyFieldsAreRefused) {
    std::string manyNames;
    const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int i = 0; i < 150'000; ++i) {
        if (i > 0) manyNames += '&';
        // Writes i in base 36 with the lowest digit first, so 36 becomes "01" and each name is
        // distinct. The break serves i = 0, where n stays equal to i and the loop would not end.
        for (int n = i; n > 0 || n == i; n /= 36) {
            manyNames += digits[n % 36];
            if (n == 0) break;
        }
        manyNames += '=';
    }
    // The form comes to about 852,000 bytes, so it is the number of fields that gets it refused
    // and not its size.
    ASSERT_LT(manyNames.size(), 1024u * 1024u);
    Reply refused = client->Send("POST", "api/users_register/", manyNames, "application/x-www-form-urlencoded");
    EXPECT_EQ(refused.status, 400);
    EXPECT_NE(refused.body.find("too many fields"), std::string::npos) << refused.body;

    std::string allowed, tooMany;
    for (size_t i = 0; i < FormBody::kMaxFields; ++i) allowed += "f" + std::to_string(i) + "=v&";
    tooMany = allowed + "one_more=v";
    // Starts as true so that a successful Parse has to clear it.
    bool flagged = true;
    // f0 is already among the fields, so this pair fits even though the form is full. The new name
    // in tooMany does not.
    auto parsed = FormBody::Parse(allowed + "f0=again", &flagged);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_FALSE(flagged);
    EXPECT_EQ(parsed->Fields().size(), FormBody::kMaxFields);
    EXPECT_EQ(parsed->GetOr("f0", ""), "again") << "a repeated name keeps its place and its last value";
    EXPECT_FALSE(FormBody::Parse(tooMany, &flagged).has_value());
    EXPECT_TRUE(flagged);
    std::string repeated;
    // The limit counts distinct names, so 100,000 pairs with one name make a single field. The &
    // at the very end adds no nameless field.
    for (int i = 0; i < 100'000; ++i) repeated += "same=" + std::to_string(i) + "&";
    auto one = FormBody::Parse(repeated);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->GetOr("same", ""), "99999");
}

// The largest hostile bodies are refused without the service holding them many times
// over: 30 MiB of nested arrays to a score route, and a 10 MiB form of distinct names.
TEST_F(HostileClientTest, HugeHostileBodiesAreRefusedWithinBoundedMemory) {
    Headers student = As("student");
    {
        // Either refusal will do here, since the point is the memory used on the way to it.
        Reply deep = client->Send("PUT", "api/v2/sparks_score/", std::string(30u * 1024u * 1024u, '['),
                                  "application/json", student);
        EXPECT_TRUE(deep.status == 400 || deep.status == 413) << deep.status << " " << deep.body;
    }
    {
        // "n0=&n1=&n2=&..." up to 10 MiB, written in place.
        std::string names(10u * 1024u * 1024u + 32u, '\0');
        char* w = names.data();
        const char* const full = w + 10u * 1024u * 1024u;
        // An entry is begun only below the 10 MiB mark and takes at most ten bytes here, so the 32
        // spare bytes hold the one that runs past it. Writing in place avoids temporary copies
        // that would add to the measured peak.
        for (int i = 0; w < full; ++i) {
            *w++ = 'n';
            w = std::to_chars(w, w + 16, i).ptr;
            *w++ = '=';
            *w++ = '&';
        }
        names.resize(static_cast<size_t>(w - names.data()));
        Reply form = client->Send("POST", "api/users_register/", names, "application/x-www-form-urlencoded");
        EXPECT_TRUE(form.status == 400 || form.status == 413) << form.status << " " << form.body;
    }
    EXPECT_EQ(client->Get("").status, 200) << "the service still answers";
#ifndef __SANITIZE_ADDRESS__
    // Left out under AddressSanitizer, whose own bookkeeping takes a lot of extra memory.
    EXPECT_LT(testsupport::PeakResidentBytes(), testsupport::kHostilePeakBytes);
#endif
}

// Clients that send their request one header line at a time are cut off after the request
// time-out, and everybody else is answered meanwhile.
TEST(SlowClientTest, DrippingClientsAreCutOffAndOthersAreServed) {
    TestServer::Options options;
    options.seed = false;
    options.reuseConnections = true;
    // Lines arrive about every 50 ms, well within this time-out. A limit that started afresh with
    // each line would not cut these clients off, so it has to cover the request as a whole.
    options.requestTimeoutMs = 250;
    TestServer server(options);
    ASSERT_TRUE(server.Start()) << server.error();
    const int slowCount = 80;
    const auto dripFor = std::chrono::seconds(8);
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < slowCount; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server.port()));
        ASSERT_TRUE(slow.back()->IsOpen());
        // The blank line that ends the headers is left out, so the request stays unfinished.
        ASSERT_TRUE(slow.back()->Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    }
    auto started = Clock::now();
    // -1 means still connected. A client that keeps it to the end fails the check for 0 or more
    // below.
    std::vector<double> closedAfter(slowCount, -1.0);
    int open = slowCount;
    // The well-behaved request goes out while the slow ones drip.
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Reply reply = TestClient(server.port()).Get("");
        EXPECT_EQ(reply.status, 200) << reply.error;
        double at = std::chrono::duration<double>(Clock::now() - started).count();
        EXPECT_LT(at, 8.0) << "answered only once the slow clients had stopped";
    });
    int line = 0;
    while (open > 0 && Clock::now() - started < dripFor) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ++line;
        for (int i = 0; i < slowCount; ++i) {
            if (closedAfter[static_cast<size_t>(i)] >= 0) continue;
            // Both checks are needed: a send can still succeed locally just after the peer has
            // closed, and the peer can close between the two calls.
            if (slow[static_cast<size_t>(i)]->PeerClosed() ||
                !slow[static_cast<size_t>(i)]->Send("X-Line-" + std::to_string(line) + ": x\r\n")) {
                closedAfter[static_cast<size_t>(i)] = std::chrono::duration<double>(Clock::now() - started).count();
                --open;
            }
        }
    }
    other.join();
    for (int i = 0; i < slowCount; ++i) {
        EXPECT_GE(closedAfter[static_cast<size_t>(i)], 0.0) << "slow client " << i << " was never cut off";
        // Twenty times the time-out, which leaves room for a slow machine.
        EXPECT_LT(closedAfter[static_cast<size_t>(i)], 5.0) << "slow client " << i;
    }
    EXPECT_EQ(TestClient(server.port()).Get("").status, 200);
}

// A client may connect and send its request a little later (an app busy with a long frame
// does): the request time-out holds for it, not the shorter wait between kept-alive requests.
TEST(SlowClientTest, AFirstRequestMayComeAnyTimeWithinTheRequestTimeOut) {
    TestServer::Options options;
    options.seed = false;
    options.requestTimeoutMs = 5000;
    // The pause of 250 ms below is five times this wait and a twentieth of the request time-out,
    // so the outcome shows which of the two applies to a first request.
    options.keepAliveMs = 50;
    TestServer server(options);
    ASSERT_TRUE(server.Start()) << server.error();
    RawConnection late(server.port());
    ASSERT_TRUE(late.IsOpen());
    // Well past the kept-alive wait, well within the request time-out.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    ASSERT_TRUE(late.Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
    std::string reply = late.ReadAll(10000);
    EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
}

}  // namespace
}  // namespace zeltor::service::testing
