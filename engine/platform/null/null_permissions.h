#pragma once

#include "engine/platform/permissions.h"

namespace engine::platform::null {

// Inert: what Services gives while no service is installed (neutral answers, no
// logging, nothing ever reported).
class NullPermissions final : public Permissions {
public:
    bool HasUserAuthorizedPermission(const std::string&) override { return false; }
    void RequestUserPermission(const std::string&, AnswerCallback) override {}
};

}  // namespace engine::platform::null
