#pragma once

#include <string>

#include "engine/ui/image.h"
#include "src/accounts/screens/account_services.h"

namespace UI::Widgets {

// The signed-in user's picture for the profile views. The persistence service keeps one
// downloaded copy that the widget, the drawer and the editing screen share; the first
// view that finds none downloads it (on the screen manager's object) and keeps it there.
class AvatarLoader {
public:
    // Shows the kept picture in `target` at once, or downloads `avatarUrl` (whole, or
    // below the service's address) and shows it on arrival. With `hideWhenNone` the
    // target is hidden while there is no picture. The picture is kept by, the download runs
    // on and the address is resolved with what `services` hold; without a persistence
    // service nothing is shown.
    static void Show(engine::ui::Image* target, const std::string& avatarUrl, bool hideWhenNone,
                     const ZeltorKorvoGames::UI::Screens::AccountServices& services);
};

}  // namespace UI::Widgets
