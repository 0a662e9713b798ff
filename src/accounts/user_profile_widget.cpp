/*
 * Shows the current user's name and avatar, read again from the app's persistence each time the
 * widget is enabled, and opens the profile drawer on request. Without the app or its persistence
 * the widget stays as it is.
 */
#include "src/accounts/user_profile_widget.h"

#include "src/accounts/user_profile_drawer.h"
#include "src/core/app.h"
#include "src/data/i_persistance.h"

namespace UI::Widgets {

void UserProfileWidget::OnEnable() { OnInit(); }

void UserProfileWidget::OnInit() {
    if (App::reference == nullptr || !App::reference->persistance) return;
    const Core::User user = App::reference->persistance->GetUser();
    if (auto* text = username.Get()) text->SetText(user.name);
    if (auto* picture = image.Get()) {
        auto sprite = App::reference->persistance->GetCurrentAvatarSprite();
        // With no avatar sprite the picture already shown stays.
        if (sprite) picture->SetSprite(sprite);
    }
}

void UserProfileWidget::ShowProfileDrawer() {
    if (auto* drawer = userProfileDrawer.Get()) drawer->Open();
}

}  // namespace UI::Widgets
