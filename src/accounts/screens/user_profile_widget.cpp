#include "src/accounts/screens/user_profile_widget.h"

#include "src/accounts/screens/avatar_loader.h"
#include "src/accounts/screens/user_profile_drawer.h"
#include "src/core/localization_manger.h"
#include "src/data/i_persistance.h"

namespace UI::Widgets {

void UserProfileWidget::OnEnable() { OnInit(); }

void UserProfileWidget::OnInit() {
    if (!services_.persistance) return;
    const Core::User user = services_.persistance->GetUser();
    if (auto* text = username.Get()) text->SetText(user.isGuest ? LocalizationManger::Localize("profile_guest") : user.name);
    // No empty white square while there is no picture (or it is still on its way).
    AvatarLoader::Show(image.Get(), user.avatar, true, services_);
}

void UserProfileWidget::ShowProfileDrawer() {
    if (auto* drawer = userProfileDrawer.Get()) drawer->Open();
}

}  // namespace UI::Widgets
