/*
 * Boots the served app, signs in a seeded account by role and returns with the game selection open
 * and the loading widget gone.
 */
#include "tests/screens/menu_screen_support.h"

#include "src/web/web_service.h"

namespace zeltor_screens {

void MenuScreen::BootAndSignIn(const std::function<void()>& atStart, const std::string& role) {
    engine::Log::SetConsoleEnabled(false);
    ASSERT_TRUE(zeltor_test::BootServed(screen, server));
    ASSERT_TRUE(WaitFor([] {
        auto* db = ZeltorKorvo::ZeltorLib::UIDatabase();
        return engine::SceneManager::activeSceneName() == "Start" && db != nullptr && Active(db->Start.Get());
    }));
    // An optional step on the signed-out start screen; a fatal failure in it ends the call before
    // the login.
    if (atStart) {
        ASSERT_NO_FATAL_FAILURE(atStart());
    }
    std::string username, password;
    ASSERT_TRUE(zeltor_test::SeededAccount(role, &username, &password));
    bool done = false;
    ZeltorKorvo::ZeltorLib::Service().Login(username, password, [&done] { done = true; });
    ASSERT_TRUE(WaitFor([&done] { return done && ZeltorKorvo::ZeltorLib::User().HasData(); }));
    ASSERT_TRUE(WaitFor([] { return Active(Db().GameSelectionWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
    // The screen must be 540 by 960, portrait; another size stops the test here.
    ASSERT_EQ(engine::Screen::width(), 540);
    ASSERT_EQ(engine::Screen::height(), 960);
}

}  // namespace zeltor_screens
