#include "tests/src/resources/game_list_test_support.h"

#include "src/web/web_service.h"

namespace gamelisttest {

void GameListTest::SignIn(const std::string& username, const std::string& password) {
    bool done = false;
    ZeltorLib::Service().Login(username, password, [&done] { done = true; });
    ASSERT_TRUE(WaitFor([&] { return done && ZeltorLib::User().HasData(); })) << username;
    // The login hook opens the game picker; let its requests finish.
    WaitForQuiet();
}

}  // namespace gamelisttest
