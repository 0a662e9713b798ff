#pragma once

#include "src/data/screen_user.h"

namespace UI::Widgets {

// What the profile drawer's presenter asks of the drawer.
class IUserProfileDrawerView {
public:
    virtual ~IUserProfileDrawerView() = default;
    virtual void ShowUserInfo(const Core::User& user) = 0;
    virtual void Close() = 0;
    virtual void GoToEditScreen() = 0;
};

}  // namespace UI::Widgets
