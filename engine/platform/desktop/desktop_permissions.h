#pragma once

#include "engine/platform/permissions.h"

namespace engine::platform::desktop {

// The desktop grants every permission; a request answers Granted on a later frame.
class DesktopPermissions final : public Permissions {
public:
    bool HasUserAuthorizedPermission(const std::string& permission) override;
    void RequestUserPermission(const std::string& permission, AnswerCallback onAnswer) override;
};

}  // namespace engine::platform::desktop
