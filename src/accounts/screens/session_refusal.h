#pragma once

class ScreenManager;

namespace ZeltorKorvoGames::UI::Screens {

// What the screen UI shows once the service has refused the stored session: the login
// screen, under the message that the saved sign-in is no longer valid.
class SessionRefusal {
public:
    // The localized text of the message.
    static constexpr const char* kMessageKey = "session_ended";

    // Without a manager (no screen UI in the scene) nothing happens.
    static void Show(ScreenManager* manager);
};

}  // namespace ZeltorKorvoGames::UI::Screens
