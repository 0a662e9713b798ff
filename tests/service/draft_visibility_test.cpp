/*
 * Follows one resource through three stages: draft, sent for approval and published. After each
 * stage the same helper sends the same requests as four accounts and compares the outcome with the
 * set of accounts that should have access. The stages build on each other, since each one changes
 * the stored state of the same resource, so their order matters.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/service/service_fixture.h"

namespace zeltor::service::testing {
namespace {

using DraftVisibilityTest = ServiceTest;

// A student's unpublished resource, with its right answers, is answered only to its author and
// to the approver it was sent to; once published everybody sees it.
TEST_F(DraftVisibilityTest, ADraftIsShownOnlyToItsAuthorAndItsApprovers) {
    const SeedReport& seed = server->seeded();
    Headers author = As("student");
    Reply created = client->PostForm("api/create_resource/", {{"title", "My secret quiz"}, {"game_id", "3"}}, author);
    ASSERT_EQ(created.status, 200) << created.body;
    std::string id = std::to_string(created.Json()["resource_id"].get<int64_t>());
    Reply question = client->PostForm("api/create_question/" + id + "/", {{"title", "2+2"}}, author);
    ASSERT_EQ(question.status, 200) << question.body;

    // The keys are the names that expectSeen looks up in its allowed set, so both must be spelled
    // alike.
    std::map<std::string, Headers> who = {{"author", author},
                                          {"other student", As("student2")},
                                          {"teacher", As("teacher")},
                                          {"parent", As("parent")}};
    const std::vector<std::string> reads = {"api/resources_info/" + id + "/", "api/reflections/" + id + "/",
                                            "api/scores/" + id + "/"};
    // Each call makes twelve reads, three paths for four accounts, and then four writes. A refusal
    // must be 404, the answer for something that does not exist, so the status does not reveal
    // that there is a draft.
    auto expectSeen = [&](const std::set<std::string>& allowed) {
        for (const auto& [name, headers] : who) {
            for (const std::string& path : reads) {
                SCOPED_TRACE(name + " " + path);
                Reply reply = client->Get(path, headers);
                EXPECT_EQ(reply.status, allowed.count(name) ? 200 : 404) << reply.body;
                if (!allowed.count(name)) {
                    EXPECT_EQ(reply.body.find("My secret quiz"), std::string::npos);
                }
            }
        }
        // Writing follows the same rule as reading. The author posts again at each stage and still
        // gets 200, so a second reflection from one account is accepted.
        for (const auto& [name, headers] : who) {
            SCOPED_TRACE(name + " writes");
            Reply reflection = client->PostForm("api/new_reflections/" + id + "/", {{"reflection", "nice"}}, headers);
            EXPECT_EQ(reflection.status, allowed.count(name) ? 200 : 404) << reflection.body;
        }
    };
    expectSeen({"author"});

    // The user named here has to be the account behind the parent headers, or the next check would
    // look at the wrong approver.
    Reply sent = client->PostForm("api/approval/",
                                  {{"resource_id", id}, {"user_id", std::to_string(seed.parentId)}}, author);
    ASSERT_EQ(sent.status, 200) << sent.body;
    expectSeen({"author", "parent"});

    // The approver publishes, not the author. Status 4 is the published state, after which the two
    // accounts refused so far must get 200.
    Reply published = client->PostForm("api/change_status_resource/" + id + "/", {{"status_id", "4"}, {"message", ""}},
                                       who["parent"]);
    ASSERT_EQ(published.status, 200) << published.body;
    expectSeen({"author", "other student", "teacher", "parent"});
}

}  // namespace
}  // namespace zeltor::service::testing
