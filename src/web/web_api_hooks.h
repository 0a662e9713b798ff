#pragma once

#include <functional>
#include <string>

namespace ZeltorKorvo::Web {

// What the web client asks of the rest of the app. The hub sets these when it wakes;
// each one that is not set falls back to the default named here.
struct WebAPIHooks {
    // "403 Forbidden": log out locally, hide the loading widget or popup and return to
    // the start window (first UI generation) or the start screen (second). Default: the
    // in-memory token pair is dropped and a warning is logged.
    std::function<void()> onForbidden;
    // "400 Bad Request": close the loading popup and show the simple popup "Error" with
    // the localized "error_occured". Default: a warning is logged.
    std::function<void()> onBadRequest;
    // A request ended without a reply of the service (unreachable or refused host, dropped
    // connection, time-out) and the user has not been told since the last answer: release
    // whatever shows a wait (loading widget, loading popup, disabled button), say that
    // there is no connection, and offer WebAPI::RetryUnanswered (try again) and
    // WebAPI::DropUnanswered (close). Called once until one of those two runs. Default: a
    // warning is logged and the requests are forgotten.
    std::function<void()> onNoReply;
    // As onNoReply, for a reply that came but could not be read (a cut or malformed body):
    // the same release of the wait and the same two choices, with a message that says the
    // reply could not be read. Default: a warning is logged and the requests are forgotten.
    std::function<void()> onUnreadableReply;
    // Whether the app is online (the network adapter's IsOnline). Default: not forced
    // offline and the reachability check says online.
    std::function<bool()> isOnline;
    // The offline JSON folder (the offline store's JsonPath). Default: "Json" under the
    // data folder.
    std::function<std::string()> jsonFolder;
    // The selected game's name (the app settings' appName). Default: "".
    std::function<std::string()> selectedAppName;
};

}  // namespace ZeltorKorvo::Web
