#pragma once

#include <memory>
#include <string>

#include "src/data/screen_user.h"

class App;
class IAuthenticationService;
class IPersistance;

namespace UI::Widgets {

class IUserProfileDrawerView;

// The profile drawer's logic: the signed-in user's lines, editing and logout.
class UserProfileDrawerPresenter {
public:
    explicit UserProfileDrawerPresenter(IUserProfileDrawerView* v) : view(v) {}

    std::shared_ptr<IPersistance> persistance;
    IUserProfileDrawerView* view;
    std::shared_ptr<IAuthenticationService> authenticationService;
    // The registry whose session a logout ends (null: a drawer made without one).
    App* registry = nullptr;

    void OnOpen();
    void OnClose();
    void OnEdit();
    // Closes the drawer, signs the user out locally (record, tokens) and forgets what the
    // screens kept of the user: the screen history, the session data and the avatar.
    void OnLogout();

    // The grade line of a service grade id given as text: "Pre-K" (5), "K" (6), "1st" to
    // "5th" (7 to 11), "6th" to "12th" (13 to 19), each with the localized word for
    // grade; a text that is no number is the grade's name and is shown as it is; "" for
    // an empty text or any other id.
    static std::string GradeLine(const std::string& gradeId);
    // "English" for "" or "1", "Español" for "2", "English" for anything else.
    static std::string LanguageName(const std::string& language);
};

}  // namespace UI::Widgets
