/*
 * Shows the profile panel and turns its buttons into closing, editing, logout or sign-up. Taps go
 * to the presenter, which calls back through the view interface to fill the lines, hide the panel
 * or open the editing screen; logout and sign-up then change the screen from here. The presenter
 * is made once, from the services given at construction, and must exist before a button handler
 * runs. ShowUserInfo sets the visibility of the lines anew on each call, since one drawer may
 * serve a guest, a teacher and a student in turn.
 */
#include "src/accounts/screens/user_profile_drawer.h"

#include "src/accounts/screens/account_routes.h"
#include "src/accounts/screens/avatar_loader.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/core/event_manager.h"
#include "src/core/localization_manger.h"
#include "src/data/i_persistance.h"
#include "src/ui/screen_manager.h"

namespace UI::Widgets {

using ZeltorKorvoGames::UI::Screens::AccountRoutes;

void UserProfileDrawer::Awake() { MakePresenter(); }

void UserProfileDrawer::OnEnable() {
    if (auto* events = services_.events) events->OnLanguageChanged.Add(this, &UserProfileDrawer::OnLanguageChanged);
}

// Takes away what OnEnable added, so a hidden drawer gets no language events and repeated showing
// does not pile up listeners.
void UserProfileDrawer::OnDisable() {
    if (auto* events = services_.events) {
        events->OnLanguageChanged.Remove(this, &UserProfileDrawer::OnLanguageChanged);
    }
}

// The lines are written by code from localized words and user data, so they have to be built again
// from the stored user.
void UserProfileDrawer::OnLanguageChanged() {
    if (presenter_ && presenter_->persistance) ShowUserInfo(presenter_->persistance->GetUser());
}

// Awake and Open both come here; the early return keeps the first presenter and its state.
void UserProfileDrawer::MakePresenter() {
    if (presenter_) return;
    presenter_ = std::make_unique<UserProfileDrawerPresenter>(this);
    presenter_->persistance = services_.persistance;
    presenter_->authenticationService = services_.authService;
    presenter_->registry = services_.registry;
}

ScreenManager* UserProfileDrawer::Screens() const { return services_.screens.Get(); }

void UserProfileDrawer::Open() {
    // Covers an Open that comes before Awake, as OnOpen below needs the presenter.
    MakePresenter();
    gameObject()->SetActive(true);
    presenter_->OnOpen();
}

void UserProfileDrawer::OnClose() { presenter_->OnClose(); }
void UserProfileDrawer::OnEdit() { presenter_->OnEdit(); }

// The presenter closes the drawer and ends the session first, so the start screen opens with the
// user already signed out.
void UserProfileDrawer::OnLogOut() {
    presenter_->OnLogout();
    AccountRoutes::ChangeTo(Screens(), AccountScreenName::Start);
}

void UserProfileDrawer::OnSignUp() {
    presenter_->OnLogout();
    AccountRoutes::ChangeTo(Screens(), AccountScreenName::CreateUser);
}

bool UserProfileDrawer::GoBack() {
    OnClose();
    return true;
}

void UserProfileDrawer::SetActiveFalse() { gameObject()->SetActive(false); }

// Nothing animates the drawer away: it goes at once.
void UserProfileDrawer::Close() { SetActiveFalse(); }

void UserProfileDrawer::GoToEditScreen() {
    AccountRoutes::ChangeTo(Screens(), AccountScreenName::EditUser);
    Close();
}

void UserProfileDrawer::ShowUserInfo(const Core::User& user) {
    auto set = [](const engine::Ref<engine::ui::Text>& text, const std::string& value) {
        if (auto* t = text.Get()) t->SetText(value);
    };
    // Switches the text's parent rather than the text, so whatever else sits on that line goes
    // with it. A text without a parent is left as it is.
    auto showLine = [](const engine::Ref<engine::ui::Text>& text, bool shown) {
        if (auto* t = text.Get()) {
            if (auto* parent = t->transform()->parent()) parent->gameObject()->SetActive(shown);
        }
    };
    auto show = [](const engine::Ref<engine::GameObject>& object, bool shown) {
        if (auto* o = object.Get()) o->SetActive(shown);
    };
    // The two buttons are opposites: exactly one of them is meant for the current user.
    show(editButton, !user.isGuest);
    show(signUpButton, user.isGuest);
    if (auto* note = guestNote.Get()) {
        note->SetText(LocalizationManger::Localize("guest_notice"));
        note->gameObject()->SetActive(user.isGuest);
    }
    if (user.isGuest) {
        // A guest has no record: the drawer names the guest and offers the account.
        set(nameDisplay, LocalizationManger::Localize("profile_guest"));
        // These lines keep their old text but are hidden, so nothing of an earlier user shows to a
        // guest.
        for (const auto* line : {&usernameDisplay, &emailDisplay, &careerDisplay, &gradeDisplay, &bitrhdateDisplay,
                                 &languageDisplay}) {
            showLine(*line, false);
        }
        if (auto* spacer = Spacer.Get()) spacer->SetActive(false);
        if (auto* picture = pictureDisplay.Get()) picture->gameObject()->SetActive(false);
        return;
    }
    // Turned on again explicitly, because a guest shown earlier in the same drawer has hidden
    // them. The grade and birth year depend on the user type and are switched below.
    for (const auto* line : {&usernameDisplay, &emailDisplay, &careerDisplay, &languageDisplay}) showLine(*line, true);
    set(nameDisplay, user.name);
    set(usernameDisplay, user.username);
    const bool teacher = user.userType == Core::UserType::Teacher;
    if (teacher) {
        set(careerDisplay, "");
        showLine(gradeDisplay, false);
        showLine(bitrhdateDisplay, false);
    } else {
        set(careerDisplay, LocalizationManger::Localize("profile_future") + " " + user.career);
        showLine(gradeDisplay, true);
        set(gradeDisplay, UserProfileDrawerPresenter::GradeLine(user.grade));
        // Year 0 stands for no year given and shows the "profile_not_set" text; 2012 shows as
        // "2012".
        showLine(bitrhdateDisplay, true);
        set(bitrhdateDisplay,
            user.birthYear == 0 ? LocalizationManger::Localize("profile_not_set") : std::to_string(user.birthYear));
    }
    // Shown for a teacher to take the room of the hidden grade and birth year lines; hidden again
    // for the others.
    if (auto* spacer = Spacer.Get()) spacer->SetActive(teacher);
    set(emailDisplay, user.email);
    set(languageDisplay, UserProfileDrawerPresenter::LanguageName(user.language));
    AvatarLoader::Show(pictureDisplay.Get(), user.avatar, true, services_);
}

}  // namespace UI::Widgets
