/*
 * Runs an action at once when online; offline it drops the action and asks a yes/no question
 * instead, so nothing is retried when the connection returns.
 */
#include "src/classroom/screens/check_internet_utility.h"

#include "src/classroom/screens/classroom_popups.h"
#include "src/ui/screen_name.h"

void CheckInternetUtility::CheckInternetTeacher(std::function<void()> onIsOnline) {
    // Captures nothing, so one handler serves every call. It is copied into the parameter, and the
    // move further on leaves this one intact.
    static const std::function<void()> onYes = [] { ClassroomPopups::ChangeTo(ScreenName::ResourceListScreen); };
    CheckInternetWithPopup(ClassroomPopups::Text("connection_lost"), ClassroomPopups::Text("show_offline_content"),
                           onYes, std::move(onIsOnline));
}

void CheckInternetUtility::CheckInternetWithPopup(const std::string& title, const std::string& message,
                                                  std::function<void()> onYes, std::function<void()> onIsOnline) {
    if (ClassroomPopups::IsOnline()) {
        if (onIsOnline) onIsOnline();
        return;
    }
    ClassroomPopups::HideSpinner();
    ClassroomPopups::Ask(title, message, "Yes", "No", std::move(onYes), [] { ClassroomPopups::HideSpinner(); });
}
