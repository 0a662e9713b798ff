#pragma once

namespace ZeltorKorvo::UI {

// Something the Escape key can take back: a popup closes, a window or a screen goes where
// its back button leads. Windows, popups and screens are back handlers.
class BackHandler {
public:
    virtual ~BackHandler() = default;
    // True when it went back or closed; false passes the key to what lies below.
    virtual bool GoBack() = 0;

protected:
    BackHandler() = default;
    BackHandler(const BackHandler&) = default;
    BackHandler& operator=(const BackHandler&) = default;
};

}  // namespace ZeltorKorvo::UI
