#pragma once

#include <memory>

// The screen UI's automatic-login component.
class Autologin;

// The accounts' part of the App registry (App::Part<AppAccounts>()).
struct AppAccounts {
    std::shared_ptr<Autologin> autologin;
};
