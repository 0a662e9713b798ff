#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace engine::platform {

// The runtime permissions the app asks for, by their system names.
struct Permission {
    static constexpr const char* kExternalStorageRead = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* kExternalStorageWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";
};

enum class PermissionAnswer {
    Granted,  // the user allowed it
    Denied,   // the user refused it (or the platform cannot grant it)
};

std::string ToString(PermissionAnswer answer);
void PrintTo(PermissionAnswer answer, std::ostream* os);

// Runtime permissions. Requests never block: the answer arrives on a later frame.
class Permissions {
public:
    using AnswerCallback = std::function<void(const std::string& permission, PermissionAnswer answer)>;

    virtual ~Permissions() = default;
    virtual bool HasUserAuthorizedPermission(const std::string& permission) = 0;
    // Asks the user and returns at once; `onAnswer` (may be empty) runs on a later frame.
    virtual void RequestUserPermission(const std::string& permission, AnswerCallback onAnswer = {}) = 0;
};

}  // namespace engine::platform
