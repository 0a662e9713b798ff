/*
 * Presses the buttons of the scene that creates numbered games and questions, then checks the rows
 * this leaves in the service's own database. Each test calls Open with a stored number, which
 * loads the scene and waits until it is signed in. Clicks send the requests, WaitFor polls for
 * their effect, and Query and Count read the store directly, so the checks do not depend on what
 * the client believes it sent. The number has to be stored before the scene loads, and a game must
 * exist before questions are added to it.
 */
#include "src/devtools/create_words_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/object.h"
#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/app/boot_scene.h"
#include "src/devtools/create_words_test_scene.h"
#include "src/web/web_api.h"
#include "tests/src/core/served_app_support.h"

namespace {

using ZeltorKorvo::DevTools::CreateWordsTest;
using ZeltorKorvo::DevTools::CreateWordsTestScene;

// The content creator's scene against the in-process service, signed in with the
// settings' developer account.
class CreateWordsTestTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(zeltor_test::ServeDeveloperScene(server, &CreateWordsTestScene::Register));
    }

    // Loads the scene with `index` stored and waits for the test account's tokens.
    void Open(int storedIndex) {
        engine::Prefs::Current().SetInt(CreateWordsTest::kIndexKey, storedIndex);
        ASSERT_TRUE(h.player().LoadSceneNow(CreateWordsTestScene::kName));
        tester = engine::Object::FindObjectOfType<CreateWordsTest>();
        ASSERT_NE(tester, nullptr);
        // The instance is tested for null as well, so the wait also covers the time before it
        // exists.
        ASSERT_TRUE(WaitFor([] {
            auto* api = ZeltorKorvo::Web::WebAPI::Instance();
            return api != nullptr && !api->loginData.access_token.empty();
        }));
    }

    bool WaitFor(const std::function<bool()>& pred) { return zeltor_test::WaitForServed(h, pred); }

    std::string Query(const std::string& sql, int64_t key) {
        std::string out;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            out = db.QueryText(sql, key).value_or("<none>");
        });
        return out;
    }

    int64_t Count(const std::string& sql, int64_t key, const std::string& text) {
        int64_t out = -1;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            // No real count is negative, so -1 marks a query that gave no value and cannot pass
            // for "no rows".
            out = db.QueryInt(sql, key, text).value_or(-1);
        });
        return out;
    }

    // First, so that the service stops after the player has closed its connections.
    zeltor::service::TestServer server;
    engine::testing::Harness h;
    engine::testing::FakePlatform platform;
    engine::testing::UiDriver ui{h};
    CreateWordsTest* tester = nullptr;
};

TEST_F(CreateWordsTestTest, CreateGameSendsTheStoredNumberAndStoresTheNext) {
    ASSERT_NO_FATAL_FAILURE(Open(7));
    EXPECT_EQ(tester->index, 7);
    ASSERT_TRUE(ui.Click("Canvas/CreateGameButton"));
    // The resource id is asserted right after this wait and has no wait of its own, so the index
    // may move from 7 to 8 only when the id from the reply is already stored.
    ASSERT_TRUE(WaitFor([this] { return tester->index == 8; }));
    EXPECT_EQ(engine::Prefs::Current().GetInt(CreateWordsTest::kIndexKey), 8);
    ASSERT_GT(tester->resourceID, 0);
    EXPECT_EQ(Query("SELECT title FROM resources WHERE id = ?", tester->resourceID), "Game title 7");
    EXPECT_EQ(Query("SELECT description FROM resources WHERE id = ?", tester->resourceID), "description");
    // The cast lets the column be read through the text query and compared as a string.
    EXPECT_EQ(Query("SELECT CAST(game AS TEXT) FROM resources WHERE id = ?", tester->resourceID), "15");
    EXPECT_EQ(Query("SELECT u.username FROM resources r JOIN users u ON u.id = r.owner_id WHERE r.id = ?",
                    tester->resourceID),
              server.config().seedAccounts.at("student").username);
}

// The number counts up as each request is sent, not as replies come: three presses while
// the service holds every question send 0, 1 and 2.
TEST_F(CreateWordsTestTest, ThreeAddQuestionPressesSendQuestionZeroOneAndTwo) {
    ASSERT_NO_FATAL_FAILURE(Open(0));
    ASSERT_TRUE(ui.Click("Canvas/CreateGameButton"));
    // The questions are looked up by this resource's id, so the id must be known before the first
    // press.
    ASSERT_TRUE(WaitFor([this] { return tester->resourceID > 0; }));
    const int resource = tester->resourceID;
    zeltor::service::FaultRule hold;
    hold.path = "api/create_question/*";
    hold.hold = true;
    // The rule has to be in place before the clicks, or an early question could be answered before
    // the others are sent.
    server.faults().Add(hold);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ui.Click("Canvas/AddQuestionButton"));
    EXPECT_EQ(tester->questionIndex, 3);
    // Three requests held at the same time prove that no press waits for the reply to the one
    // before it.
    ASSERT_TRUE(WaitFor([&] { return server.faults().HeldCount(hold.path) == 3; }));
    EXPECT_EQ(server.faults().Release(hold.path), 3);
    const std::string inResource = "SELECT count(*) FROM questions WHERE resource_id = ? AND title = ?";
    // Releasing the requests does not mean their rows are written yet, so the database is polled
    // until all three are there.
    ASSERT_TRUE(WaitFor([&] {
        return Count("SELECT count(*) FROM questions WHERE resource_id = ? AND title <> ?", resource, "") == 3;
    }));
    for (const char* title : {"question 0", "question 1", "question 2"}) {
        // Exactly one row for each title rules out a repeated number, such as 0, 0 and 2, which
        // the total of three alone would let through.
        EXPECT_EQ(Count(inResource, resource, title), 1) << title;
    }
    // The blank at the end belongs to the stored text, and the SQL comparison is exact about it.
    EXPECT_EQ(Count("SELECT count(*) FROM questions WHERE resource_id = ? AND description = ?", resource, "description "),
              3);
}

}  // namespace
