#pragma once

// The web client's failure tests: what one request's callbacks received, and a player whose
// stand-in service can be told to hold or drop the requests of a path.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "service/fault_controls.h"
#include "tests/src/web/web_test_support.h"

namespace webtest {

// The callbacks one request received, with the frame each arrived in.
struct Outcome {
    int successes = 0;
    int errors = 0;
    int errorFrame = -1;
    std::string errorText;
    std::string url;
    ZeltorKorvo::Web::RequestCallback Success() {
        return [this](engine::net::WebRequest&) { ++successes; };
    }
    ZeltorKorvo::Web::RequestCallback Error() {
        return [this](engine::net::WebRequest& r) {
            ++errors;
            errorFrame = engine::Time::frameCount();
            errorText = r.Error();
            url = r.Url();
        };
    }
    bool Finished() const { return successes + errors > 0; }
};

class WebApiFailureTest : public WebTest {
protected:
    // Counts the web layer's no-connection notices.
    int noReplies = 0;
    void CountNoReplies() {
        api->hooks.onNoReply = [this] { ++noReplies; };
    }

    // The service keeps requests to the path waiting until released.
    void Hold(const std::string& path) {
        zeltor::service::FaultRule rule;
        rule.path = path;
        rule.hold = true;
        server.faults().Add(rule);
    }
    void Drop(const std::string& path) {
        zeltor::service::FaultRule rule;
        rule.path = path;
        rule.drop = true;
        server.faults().Add(rule);
    }

    static std::string ClosedAddress() { return webtest::ClosedAddress(); }
};

}  // namespace webtest
