#pragma once

#include <functional>

struct ErrorInfo;
namespace Core {
struct User;
}

// Edits the signed-in user's profile on the service.
class IUserService {
public:
    virtual ~IUserService() = default;
    // Sends the names, e-mail and picture (base64_avatar); results on a later frame.
    virtual void UpdateUserInfo(const Core::User& user, std::function<void()> onComplete,
                                std::function<void(const ErrorInfo&)> onFail) = 0;
};
