#pragma once

#include "src/data/i_user_service.h"

namespace ZeltorKorvo::Web {
class WebService;
}

// The screen UI's profile edit over the hub's session service.
class UserServiceAdapter : public IUserService {
public:
    explicit UserServiceAdapter(ZeltorKorvo::Web::WebService* webService) : webService_(webService) {}

    void UpdateUserInfo(const Core::User& user, std::function<void()> onComplete,
                        std::function<void(const ErrorInfo&)> onFail) override;

private:
    ZeltorKorvo::Web::WebService* webService_;
};
