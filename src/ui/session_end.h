#pragma once

// Signing out of the screen UI: what the signed-in user leaves behind goes with them, so
// that the next user on this device starts as on a fresh start. Every screen-UI logout
// (profile drawer, teacher dashboard, a parent's class) runs through here.
class App;
class IAuthenticationService;

class SessionEnd {
public:
    // Drops the session (record, tokens), the screen history, the user's session data and
    // avatar, and resets every screen of the screen manager, opened or not, so that no
    // list, filter, open overlay or form of this user is kept. (The class-room screens'
    // cache is their own to forget.)
    // `registry` is the one the screens were made with (null: a screen made without one);
    // `auth` signs out, null: the registry's authentication service.
    static void SignOut(App* registry, IAuthenticationService* auth = nullptr);
};
