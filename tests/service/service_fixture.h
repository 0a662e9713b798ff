#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "service/crypto.h"
#include "service/test_server.h"
#include "tests/service/test_client.h"

namespace zeltor::service::testing {

// Starts a seeded service per test and signs accounts in.
class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The wire checks talk to the service as the program runs it.
        TestServer::Options options;
        options.reuseConnections = true;
        server = std::make_unique<TestServer>(options);
        ASSERT_TRUE(server->Start()) << server->error();
        client = std::make_unique<TestClient>(server->port());
    }
    void TearDown() override { server.reset(); }

    Headers Basic() const {
        const auto& c = server->config();
        return {{"Authorization", "Basic " + Base64Encode(c.clientId + ":" + c.clientSecret)}};
    }
    Reply Login(const std::string& username, const std::string& password) const {
        return client->PostForm("o/token/", {{"grant_type", "password"}, {"username", username}, {"password", password}},
                                Basic());
    }
    // Bearer header for a seeded role ("teacher", "parent", "student", "student2") or "guest".
    Headers As(const std::string& role) const {
        const Account& a = role == "guest" ? server->config().guest : server->config().seedAccounts.at(role);
        Reply r = Login(a.username, a.password);
        EXPECT_EQ(r.status, 200) << r.body;
        return {{"Authorization", "Bearer " + r.Json().value("access_token", std::string())}};
    }

    std::unique_ptr<TestServer> server;
    std::unique_ptr<TestClient> client;
};

}  // namespace zeltor::service::testing
