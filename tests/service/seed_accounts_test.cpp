#include "tests/service/service_fixture.h"

namespace zeltor::service::testing {
namespace {

using SeedAccountsTest = ServiceTest;

// Every account the README names signs in with its password and is of its role, so that a
// newcomer can try each role without reading the seed.
TEST_F(SeedAccountsTest, OneAccountPerRoleSignsInAsThatRole) {
    struct Case {
        const char* account;
        const char* group;
    };
    const Case cases[] = {
        {"teacher", "teacher"}, {"teacher2", "teacher"}, {"parent", "parent"},
        {"student", "student"}, {"student2", "student"}, {"principal", "principal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        ASSERT_EQ(server->config().seedAccounts.count(c.account), 1u);
        const Headers auth = As(c.account);
        const Reply info = client->Get("api/users_info/", auth);
        ASSERT_EQ(info.status, 200) << info.body;
        const auto json = info.Json();
        EXPECT_EQ(json.value("username", std::string()), server->config().seedAccounts.at(c.account).username);
        EXPECT_EQ(json.value("group", std::string()), c.group) << info.body;
    }
    EXPECT_GT(server->seeded().principalId, 0);
}

}  // namespace
}  // namespace zeltor::service::testing
