/*
 * Passes the screens' account requests to the session service and web client, and turns the
 * replies into plain callbacks and ErrorInfo values. On success the caller's callback runs first;
 * Login and Registration then reset the screens. Failed sign-ins go through LoginFailure and
 * failed sign-ups through RegistrationFailure, as the two replies carry their reason in different
 * JSON fields. If the service a request needs is null, the method returns and neither callback
 * runs.
 */
#include "src/core/auth_service_adapter.h"

#include "engine/core/log.h"
#include "engine/json/record.h"
#include "src/core/app.h"
#include "src/data/account_forms.h"
#include "src/data/error_info.h"
#include "src/data/user.h"
#include "src/data/user_data.h"
#include "src/web/web_api.h"
#include "src/web/web_log.h"
#include "src/web/web_service.h"
#include "engine/json/record_io.h"

// The group is matched exactly, in lower case; a missing user or any other group, an empty one
// included, gives "Student".
std::string AuthServiceAdapter::GetUserType() {
    const std::string group = user != nullptr ? user->Group() : std::string();
    if (group == "teacher") return "Teacher";
    if (group == "parent") return "Parent";
    return "Student";
}

void AuthServiceAdapter::ResetPassword(const std::string& username, const std::string& email,
                                       std::function<void()> onSuccess, std::function<void(const ErrorInfo&)> onFail) {
    auto* api = webAPI;
    if (api == nullptr) return;
    api->ForgotPassword(
        username, email,
        [onSuccess = std::move(onSuccess)] {
            if (onSuccess) onSuccess();
        },
        [onFail = std::move(onFail)](engine::net::WebRequest& www) {
            // The failure is logged with its address and reply text before the caller hears of it,
            // so the log has it even when no onFail was given.
            ZeltorKorvo::Web::WebLog::Labeled("error: " + www.Error() + ", message: ", www.Url(), www.Text());
            if (onFail) onFail(ErrorInfo::FromWWW(www));
        });
}

// The first field is always the request's error, the second the explanation. A "403 Forbidden"
// reply is passed on unparsed; for another error, a reply of {"error_description":"Wrong
// password"} gives "Wrong password" as the second field.
ErrorInfo AuthServiceAdapter::LoginFailure(const std::string& error, const std::string& replyText) {
    if (error == "403 Forbidden") return ErrorInfo{error, replyText};
    const auto refusal = engine::json::FromJson<ZeltorKorvo::Models::LoginError>(replyText);
    return ErrorInfo{error, refusal ? refusal->error_description : std::string()};
}

// Here the server's message replaces the request's error instead of standing beside it: a reply of
// {"message":"Name taken"} gives "Name taken" as the first field, and the second field is empty
// either way.
ErrorInfo AuthServiceAdapter::RegistrationFailure(const std::string& error, const std::string& replyText) {
    const auto refusal = engine::json::FromJson<ZeltorKorvo::Models::JsonError>(replyText);
    // A reply without a message still says what failed: the request's own error text.
    if (!refusal || refusal->message.empty()) return ErrorInfo{error, std::string()};
    return ErrorInfo{refusal->message, std::string()};
}

void AuthServiceAdapter::Login(const std::string& username, const std::string& password,
                               std::function<void()> onComplete, std::function<void(const ErrorInfo&)> onFail) {
    if (webService == nullptr) return;
    webService->Login(
        username, password,
        [this, onComplete = std::move(onComplete)] {
            // The caller's callback runs before the reset, so it still finds the screens as they
            // were during sign-in.
            if (onComplete) onComplete();
            ResetScreens();
        },
        [onFail = std::move(onFail)](engine::net::WebRequest& www) {
            engine::Log::Warning(www.Error());
            ErrorInfo failure = LoginFailure(www.Error(), www.Text());
            // Carries over whether the user has already been told of this failure, which the error
            // texts alone do not show.
            failure.told = ZeltorKorvo::Web::WebAPI::UserWasTold(www);
            if (onFail) onFail(failure);
        });
}

// Shares LoginFailure with Login, but success only calls the caller back and leaves the screens as
// they are.
void AuthServiceAdapter::GuestLogin(std::function<void()> onComplete, std::function<void(const ErrorInfo&)> onFail) {
    if (webService == nullptr) return;
    webService->GuestLogin(
        [onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        },
        [onFail = std::move(onFail)](engine::net::WebRequest& www) {
            engine::Log::Warning(www.Error());
            if (onFail) onFail(LoginFailure(www.Error(), www.Text()));
        });
}

// Translates between two types of the same name: the screens' global RegistrationData and the one
// in ZeltorKorvo::Models that the service takes.
ZeltorKorvo::Models::RegistrationData AuthServiceAdapter::ToServiceRecord(const RegistrationData& data) {
    ZeltorKorvo::Models::RegistrationData record;
    record.username = data.username;
    record.password = data.password;
    record.firstname = data.firstname;
    record.lastname = data.lastname;
    record.email = data.email;
    switch (data.userRole) {
        case RegistrationRole::Teacher: record.groupID = 3; break;
        case RegistrationRole::Parent: record.groupID = 4; break;
        default: record.groupID = 0; break;
    }
    // Without a picture, imageInfo keeps the record's own default instead of being set to an empty
    // string.
    if (!data.base64Image.empty()) record.imageInfo = data.base64Image;
    return record;
}

void AuthServiceAdapter::Registration(const RegistrationData& data, std::function<void()> onComplete,
                                      std::function<void(const ErrorInfo&)> onFail) {
    if (webService == nullptr) return;
    webService->Register(
        ToServiceRecord(data),
        [this, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            ResetScreens();
        },
        [onFail = std::move(onFail)](engine::net::WebRequest& www) {
            if (onFail) onFail(RegistrationFailure(www.Error(), www.Text()));
        });
}

void AuthServiceAdapter::Logout() {
    if (webService != nullptr) webService->Logout();
    engine::Log::Info("LOGIN OUT!");
}

void AuthServiceAdapter::Autologin(std::function<void()> onComplete, std::function<void()> onFail) {
    if (webService == nullptr) return;
    // The success lambda captures the registry pointer rather than the adapter, since the grades
    // service is looked up there only when the reply arrives and may be empty.
    webService->AutoLogin(
        [owner = registry, onComplete = std::move(onComplete)] {
            engine::Log::Info("Autologin completed");
            if (owner != nullptr && owner->gradesSubjectService) {
                // Both callbacks are empty: the result is not used here, and onComplete below runs
                // whether or not the grades could be fetched.
                owner->gradesSubjectService->GetGradeSubjects([](const auto&) {}, [](const ErrorInfo&) {});
            }
            if (onComplete) onComplete();
        },
        [onFail = std::move(onFail)](engine::net::WebRequest&) {
            // The request's error is not passed on, as this onFail takes no argument.
            if (onFail) onFail();
        });
}

void AuthServiceAdapter::ResetScreens() {
    // Calling an empty std::function throws, hence the test for a scene without a screen manager.
    if (resetAllScreens_) resetAllScreens_();
}
