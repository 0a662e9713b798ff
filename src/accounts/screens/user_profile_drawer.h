#pragma once

#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/accounts/screens/account_services.h"
#include "src/accounts/screens/i_user_profile_drawer_view.h"
#include "src/accounts/screens/user_profile_drawer_presenter.h"
#include "src/ui/back_handler.h"

class ScreenManager;

namespace UI::Widgets {

// The side panel of the signed-in user's profile: name, user name, e-mail, language and,
// for all but teachers, the future career, the grade and the birth year; it leads to the
// profile editing and to logout. While open it holds the keys: Escape closes it, and
// neither Escape nor Enter reaches the screen under it.
class UserProfileDrawer : public engine::Component, public IUserProfileDrawerView, public ZeltorKorvo::UI::BackHandler {
public:
    engine::Ref<engine::ui::Text> nameDisplay;
    engine::Ref<engine::ui::Text> careerDisplay;
    engine::Ref<engine::ui::Text> usernameDisplay;
    engine::Ref<engine::ui::Text> emailDisplay;
    engine::Ref<engine::ui::Text> gradeDisplay;
    engine::Ref<engine::ui::Text> languageDisplay;
    engine::Ref<engine::ui::Text> bitrhdateDisplay;
    engine::Ref<engine::ui::Image> pictureDisplay;
    // Shown in place of the lines a teacher has not.
    engine::Ref<engine::GameObject> Spacer;
    // Editing needs an account: a guest is offered signing up in its place.
    engine::Ref<engine::GameObject> editButton;
    engine::Ref<engine::GameObject> signUpButton;
    // Tells a guest what an account gives.
    engine::Ref<engine::ui::Text> guestNote;

    explicit UserProfileDrawer(ZeltorKorvoGames::UI::Screens::AccountServices services) : services_(std::move(services)) {}

    void Awake() override;
    // While shown, a language change writes the lines again in the new language.
    void OnEnable() override;
    void OnDisable() override;

    // Shows the drawer with the current user's lines.
    void Open();
    void OnClose();
    void OnEdit();
    // Signs out and goes back to the start screen.
    void OnLogOut();
    // A guest's way to an account: the guest's try ends and the sign-up opens.
    void OnSignUp();
    void SetActiveFalse();

    void ShowUserInfo(const Core::User& user) override;
    void Close() override;
    void GoToEditScreen() override;

    bool GoBack() override;
    bool IsModal() const override { return true; }

    UserProfileDrawerPresenter* presenter() { return presenter_.get(); }
    // What the drawer was built with; its widgets are built with the same.
    const ZeltorKorvoGames::UI::Screens::AccountServices& services() const { return services_; }

private:
    void MakePresenter();
    void OnLanguageChanged();
    ScreenManager* Screens() const;

    ZeltorKorvoGames::UI::Screens::AccountServices services_;
    std::unique_ptr<UserProfileDrawerPresenter> presenter_;
};

}  // namespace UI::Widgets
