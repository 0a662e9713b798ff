/*
 * Signs the running app in through its own service, as a seeded account or as a guest. Both ways
 * succeed only once the user is set and the game selection window is showing, within the wait
 * limit.
 */
#include "tests/src/core/served_app.h"

#include "src/web/web_service.h"

namespace zeltor_test {

bool ServedApp::SignIn(const std::string& account) {
    const auto& accounts = server.config().seedAccounts;
    auto found = accounts.find(account);
    // An unknown account fails before any request is sent.
    if (found == accounts.end()) {
        ADD_FAILURE() << "no seeded account " << account;
        return false;
    }
    ZeltorKorvo::ZeltorLib::Service().Login(found->second.username, found->second.password, {});
    return WaitFor([] {
        return ZeltorKorvo::ZeltorLib::User().HasData() && db().GameSelectionWindow->activeSelf();
    }, 2000);
}

bool ServedApp::SignInAsGuest() {
    ZeltorKorvo::ZeltorLib::Service().GuestLogin({});
    return WaitFor([] { return ZeltorKorvo::ZeltorLib::User().isGuest() && db().GameSelectionWindow->activeSelf(); },
                   2000);
}

}  // namespace zeltor_test
