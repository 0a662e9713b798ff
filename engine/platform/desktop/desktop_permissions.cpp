/*
 * Grants whatever permission is asked about; the request copies the name into its lambda, because
 * the caller's reference may be gone by the later frame.
 */
#include "engine/platform/desktop/desktop_permissions.h"

#include "engine/platform/later_frame.h"

namespace engine::platform::desktop {

bool DesktopPermissions::HasUserAuthorizedPermission(const std::string&) { return true; }

void DesktopPermissions::RequestUserPermission(const std::string& permission, AnswerCallback onAnswer) {
    if (!onAnswer) return;
    RunOnLaterFrame("Permissions", [permission, onAnswer = std::move(onAnswer)] {
        onAnswer(permission, PermissionAnswer::Granted);
    });
}

}  // namespace engine::platform::desktop
