/*
 * Copies a profile edit from the screen UI's user into the web service's form and sends it,
 * translating the failed request into an ErrorInfo. With a null service it returns without running
 * either callback.
 */
#include "src/core/user_service_adapter.h"

#include "src/data/account_forms.h"
#include "src/data/error_info.h"
#include "src/data/screen_user.h"
#include "src/web/web_service.h"

void UserServiceAdapter::UpdateUserInfo(const Core::User& user, std::function<void()> onComplete,
                                        std::function<void(const ErrorInfo&)> onFail) {
    if (webService_ == nullptr) return;
    // Four values are copied; whatever else the form has keeps its default.
    ZeltorKorvo::Models::EditUserProfileData data;
    data.firstname = user.name;
    data.lastname = user.lastName;
    data.email = user.email;
    data.base64_icon = user.base64_avatar;
    webService_->EditUserProfile(
        data,
        [onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        },
        [onFail = std::move(onFail)](engine::net::WebRequest& www) {
            // Just the request's error text is passed on; the second member stays empty.
            if (onFail) onFail(ErrorInfo{www.Error(), std::string()});
        });
}
