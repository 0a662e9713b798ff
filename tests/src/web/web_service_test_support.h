#pragma once

// The session's tests: the web client's player with the session service over it, and a
// sign-in as one of the seeded accounts.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/web_request.h"
#include "tests/src/web/web_test_support.h"

namespace webtest {

// A preference key as the preferences take it.
inline std::string Key(std::string_view key) { return std::string(key); }

class WebServiceTest : public WebTest {
protected:
    std::vector<SeenRequest> TokenRequests() const { return proxy.RequestsTo("o/token/"); }

    // Signs in and waits for the login's success callback.
    void LoginAs(const std::string& role) {
        bool done = false;
        service->Login(Seed(role).username, Seed(role).password, [&] { done = true; },
                       [](engine::net::WebRequest& r) { ADD_FAILURE() << "login failed: " << r.Error(); });
        ASSERT_TRUE(Pump([&] { return done; }));
    }
};

}  // namespace webtest
