#pragma once

#include "src/accounts/screens/i_autologin_view.h"
#include "src/data/i_persistance.h"

// The registry's small session router: it sends the user to the screen of the stored
// session's role, or to the start screen. Its view and persistence are set by whoever
// uses it; without them Start does nothing.
class Autologin {
public:
    IAutologinView* view = nullptr;
    IPersistance* persistance = nullptr;

    void Start();
};
