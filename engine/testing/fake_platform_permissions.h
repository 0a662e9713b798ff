#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/permissions.h"

namespace engine::testing {

// Permissions a test scripts. Nothing is granted at first; a request records the name
// and, on a later frame, takes the scripted answer (Granted unless ScriptAnswer said
// otherwise), which then also holds for HasUserAuthorizedPermission.
class FakePermissions final : public platform::Permissions {
public:
    bool HasUserAuthorizedPermission(const std::string& permission) override;
    void RequestUserPermission(const std::string& permission, AnswerCallback onAnswer) override;

    // Sets the current state at once (as if answered before).
    void SetGranted(const std::string& permission, bool granted);
    // What the user will answer to later requests of `permission`.
    void ScriptAnswer(const std::string& permission, platform::PermissionAnswer answer);

    // Names asked for, in order.
    const std::vector<std::string>& requests() const { return requests_; }
    // Names checked, in order.
    const std::vector<std::string>& checks() const { return checks_; }

private:
    std::map<std::string, bool> granted_;
    std::map<std::string, platform::PermissionAnswer> answers_;
    std::vector<std::string> requests_;
    std::vector<std::string> checks_;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace engine::testing
