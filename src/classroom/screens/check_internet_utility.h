#pragma once

#include <functional>
#include <string>

// The online check the class-room screens run before an action that needs the network.
// Offline it asks whether to show what is available offline instead.
class CheckInternetUtility {
public:
    // "connection_lost" / "show_offline_content"; "Yes" opens the resource list.
    static void CheckInternetTeacher(std::function<void()> onIsOnline);
    // Online: runs onIsOnline. Offline: closes the spinner and asks; "Yes" runs onYes,
    // "No" closes the spinner.
    static void CheckInternetWithPopup(const std::string& title, const std::string& message,
                                       std::function<void()> onYes, std::function<void()> onIsOnline);
};
