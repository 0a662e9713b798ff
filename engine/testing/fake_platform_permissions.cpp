/*
 * Keeps a table of grants that checks read and that SetGranted or an answered request writes. A
 * name missing from the table counts as not granted.
 */
#include "engine/testing/fake_platform_permissions.h"

#include <memory>

#include "engine/platform/later_frame.h"

namespace engine::testing {

bool FakePermissions::HasUserAuthorizedPermission(const std::string& permission) {
    checks_.push_back(permission);
    auto it = granted_.find(permission);
    return it != granted_.end() && it->second;
}

void FakePermissions::RequestUserPermission(const std::string& permission, AnswerCallback onAnswer) {
    requests_.push_back(permission);
    auto scripted = answers_.find(permission);
    // The answer is settled at the time of the request; a ScriptAnswer made afterwards applies to
    // later requests only.
    platform::PermissionAnswer answer =
        scripted == answers_.end() ? platform::PermissionAnswer::Granted : scripted->second;
    std::weak_ptr<char> alive = life_;
    platform::RunOnLaterFrame("FakePermissions", [this, alive, permission, answer, onAnswer = std::move(onAnswer)] {
        if (alive.expired()) return;
        // Updated before the callback, so a check made inside it sees the new state. Any answer
        // other than Granted also withdraws an earlier grant.
        granted_[permission] = answer == platform::PermissionAnswer::Granted;
        if (onAnswer) onAnswer(permission, answer);
    });
}

void FakePermissions::SetGranted(const std::string& permission, bool granted) { granted_[permission] = granted; }

void FakePermissions::ScriptAnswer(const std::string& permission, platform::PermissionAnswer answer) {
    answers_[permission] = answer;
}

}  // namespace engine::testing
