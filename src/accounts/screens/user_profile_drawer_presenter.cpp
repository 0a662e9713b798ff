/*
 * Passes the drawer's actions to its view, ends the session on logout and turns service codes for
 * grade and language into display text. The view and persistence may be null, in which case the
 * steps that need them are skipped. The two text helpers are static and depend on no presenter
 * state.
 */
#include "src/accounts/screens/user_profile_drawer_presenter.h"

#include <charconv>

#include "engine/core/log.h"
#include "src/accounts/screens/i_user_profile_drawer_view.h"
#include "src/core/app.h"
#include "src/core/localization_manger.h"
#include "src/data/i_authentication_service.h"
#include "src/data/i_persistance.h"
#include "src/ui/session_end.h"

namespace UI::Widgets {

void UserProfileDrawerPresenter::OnOpen() {
    engine::Log::Info("ON open");
    if (view != nullptr && persistance) view->ShowUserInfo(persistance->GetUser());
}

void UserProfileDrawerPresenter::OnClose() {
    if (view != nullptr) view->Close();
}

void UserProfileDrawerPresenter::OnEdit() {
    if (view != nullptr) view->GoToEditScreen();
}

// The view closes before the user data is cleared, so the drawer is not on show while its user
// disappears.
void UserProfileDrawerPresenter::OnLogout() {
    if (view != nullptr) view->Close();
    SessionEnd::SignOut(registry, authenticationService.get());
    // A presenter given its own persistence forgets the user there as well.
    if (persistance) {
        persistance->ClearUserSession();
        persistance->SetCurrentSpriteAvatar(nullptr);
    }
}

std::string UserProfileDrawerPresenter::GradeLine(const std::string& gradeId) {
    int id = 0;
    const char* end = gradeId.data() + gradeId.size();
    // Parsing works on the text's own characters and throws nothing. For an empty text it fails
    // and leaves `id` at 0; the next line then returns "".
    const auto parsed = std::from_chars(gradeId.data(), end, id);
    if (gradeId.empty()) return "";
    // The service may name the grade itself; its name is shown as it comes.
    if (parsed.ec != std::errc() || parsed.ptr != end) return gradeId;
    // The id becomes a key suffix: 9 gives 9 - 6 = 3 and "profile_grade_3", 13 gives 13 - 7 = 6
    // and "profile_grade_6". The offset changes because 12 lies between the ranges and has no
    // grade, so it gives "". A text such as "7a" has already been returned whole above, since
    // parsing stops before its end.
    std::string key;
    if (id == 5) {
        key = "prek";
    } else if (id == 6) {
        key = "k";
    } else if (id >= 7 && id <= 11) {
        key = std::to_string(id - 6);
    } else if (id >= 13 && id <= 19) {
        key = std::to_string(id - 7);
    } else {
        return "";
    }
    return LocalizationManger::Localize("profile_grade_" + key);
}

std::string UserProfileDrawerPresenter::LanguageName(const std::string& language) {
    return language == "2" ? "Español" : "English";
}

}  // namespace UI::Widgets
