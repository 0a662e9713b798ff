#pragma once

#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/accounts/screens/account_services.h"

namespace UI::Widgets {

class UserProfileDrawer;

// The signed-in user's first name and avatar on a screen's bar; a tap opens the drawer.
class UserProfileWidget : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> username;
    engine::Ref<UserProfileDrawer> userProfileDrawer;

    explicit UserProfileWidget(ZeltorKorvoGames::UI::Screens::AccountServices services) : services_(std::move(services)) {}

    // Shows the current user whenever the widget comes into view.
    void OnEnable() override;
    void Start() override { OnInit(); }
    void OnInit();
    void ShowProfileDrawer();

private:
    ZeltorKorvoGames::UI::Screens::AccountServices services_;
};

}  // namespace UI::Widgets
