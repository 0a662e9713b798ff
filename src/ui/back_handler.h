#pragma once

namespace ZeltorKorvo::UI {

// Something the Escape key can take back: a popup closes, a window or a screen goes where
// its back button leads; and that Enter can send by its default button. Windows, popups and
// screens are back handlers.
class BackHandler {
public:
    virtual ~BackHandler() = default;
    // True when it went back or closed; false passes the key to what lies below.
    virtual bool GoBack() = 0;
    // Enter: true when it pressed its default button. A modal handler (a popup) keeps both
    // keys from what lies below it even when it has nothing to press.
    virtual bool Submit() { return false; }
    virtual bool IsModal() const { return false; }

protected:
    BackHandler() = default;
    BackHandler(const BackHandler&) = default;
    BackHandler& operator=(const BackHandler&) = default;
};

}  // namespace ZeltorKorvo::UI
