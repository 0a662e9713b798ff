#pragma once

// The wire tests of the web client: one row per request kind, the call made and what the
// service must receive, with a sign-in as the seeded student first. The rows live in
// more than one source; each instantiates them under the same name.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>

#include "engine/net/form_encoding.h"
#include "engine/net/web_request.h"
#include "tests/src/web/web_test_support.h"

namespace webtest {

inline constexpr const char* kForm = "application/x-www-form-urlencoded";

class WebApiWireTest : public WebTest {
protected:
    // Signs the seeded student in through the token endpoint.
    void SignIn() {
        bool done = false;
        api->Login(Seed("student").username, Seed("student").password,
                   [&](const ZeltorKorvo::Models::LoginData&) { done = true; });
        ASSERT_TRUE(Pump([&] { return done; }));
        proxy.Clear();
    }

    // Runs `send` and pumps until the recording server saw one request.
    SeenRequest Capture(const std::function<void()>& send) {
        const std::size_t before = proxy.Count();
        send();
        EXPECT_TRUE(Pump([&] { return proxy.Count() > before; })) << "no request arrived";
        // Let the reply reach the client too, so nothing is left in flight.
        harness.StepFrames(2);
        return proxy.Last();
    }
};

// One row: an endpoint call and what must arrive.
struct WireCase {
    const char* name;
    std::function<void(ZeltorKorvo::Web::WebAPI&)> call;
    const char* method;
    const char* target;
    // "<absent>" when the header may not be sent.
    const char* contentType;
    bool acceptLanguage;
    // "bearer", "basic" or "none".
    const char* authorization;
    // Form fields in order (form bodies), or the exact JSON text (JSON bodies); "" for none.
    engine::net::FormFields form;
    const char* json;
    const char* reply = "{}";
};

inline void PrintTo(const WireCase& c, std::ostream* os) { *os << c.name; }

class WebApiWireKinds : public WebApiWireTest, public ::testing::WithParamInterface<WireCase> {};

}  // namespace webtest
