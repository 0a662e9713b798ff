// Account, user and school endpoints of WebAPI.

#include "engine/prefs/prefs.h"
#include "src/data/persistence.h"
#include "src/data/persistence_keys.h"
#include "src/web/web_api_templates.h"

namespace ZeltorKorvo::Web {

// Signs in with the password grant of OAuth 2, so the request carries the client's Basic header
// and not a session token. The new tokens are kept in loginData only; unlike RefreshToken, nothing
// here writes them to the preferences.
RequestHandle WebAPI::Login(const std::string& username, const std::string& password,
                            Callback<Models::LoginData> onSuccess, RequestCallback onError) {
    PostData form;
    form.AddField("grant_type", "password");
    form.AddField("username", username);
    form.AddField("password", password);
    // The reply arrives frames later, so the step holds a Ref it can test instead of a bare this,
    // and does nothing once the component is gone.
    engine::Ref<WebAPI> self(this);
    return Request("o/token/", form, CreateAuthHeader(),
            detail::ParsedStep<Models::LoginData>(
                [self, onSuccess = std::move(onSuccess)](const Models::LoginData& data) {
                    if (!self) return;
                    // Stored before the callback, so that requests the callback sends already
                    // carry the new token.
                    self->loginData = data;
                    if (onSuccess) onSuccess(data);
                },
                nullptr),
            std::move(onError));
}

// Trades the current refresh token for a new pair. Memory and stored preferences are both updated
// before onSuccess runs, so the callback can send requests with the new token straight away.
void WebAPI::RefreshToken(RequestCallback onSuccess, RequestCallback onError) {
    PostData form;
    form.AddField("grant_type", "refresh_token");
    form.AddField("refresh_token", loginData.refresh_token);
    engine::Ref<WebAPI> self(this);
    Request(
        "o/token/", form, CreateAuthHeader(),
        [self, onSuccess = std::move(onSuccess)](engine::net::WebRequest& request) {
            if (!self) return;
            std::optional<Models::LoginData> data = ParseReply<Models::LoginData>(request.Text());
            // Returning here leaves the old pair in loginData and in the preferences.
            // WaitForRequest notices the refusal once this step returns and runs the error
            // callback in place of onSuccess.
            if (!data) return WebAPI::Refuse(request, "a token pair");
            self->loginData = *data;
            // Both tokens of the new pair are stored, so the next start uses a valid pair.
            if (self->persistence != nullptr) {
                self->persistence->SaveLoginCredentials(*data);
            } else {
                // Without a persistence object the tokens go straight to the preferences. Both
                // must be written, as an access token stored beside an outdated refresh token
                // would not form a pair.
                engine::Prefs::Current().SetString(std::string(PersistenceKeys::kAccessToken), data->access_token);
                engine::Prefs::Current().SetString(std::string(PersistenceKeys::kRefreshToken), data->refresh_token);
            }
            if (onSuccess) onSuccess(request);
        },
        std::move(onError));
}

// Sends no Authorization header, so it works without a session. The reply is not parsed: onSuccess
// gets the raw request and has to read it, and a callback that finds it unusable can call Refuse.
void WebAPI::Register(const Models::RegistrationData& data, RequestCallback onSuccess, RequestCallback onError) {
    PostData form = data.GetPostData();
    form.AddField("grant_type", "password");
    HeaderSet headers{{"Content-Type", "application/x-www-form-urlencoded;charset=UTF-8"}};
    Request("api/users_register/", form, std::move(headers), std::move(onSuccess), std::move(onError));
}

void WebAPI::GetUserInfo(Callback<Models::UserData> onSuccess, RequestCallback onError) {
    GetRecord<Models::UserData>("api/users_info/", std::move(onSuccess), std::move(onError));
}

// All fields but the icon are sent on each call with whatever the data holds, so the caller must
// fill in the unchanged ones too. The ids travel as decimal text, 3 as "3".
void WebAPI::EditUserProfile(const Models::EditUserProfileData& data, Action onSuccess, RequestCallback onError) {
    PostData form;
    form.AddField("firstname", data.firstname);
    form.AddField("lastname", data.lastname);
    form.AddField("salutation_id", std::to_string(data.salutation_id));
    form.AddField("gender_id", std::to_string(data.gender_id));
    // Left out when empty, so the service can tell "no new icon" from an icon value.
    if (!data.base64_icon.empty()) form.AddField("base64_icon", data.base64_icon);
    form.AddField("mode_message_id", std::to_string(data.mode_message_id));
    form.AddField("language_id", std::to_string(data.language_id));
    PostForm("api/edit_user_profile/", form, std::move(onSuccess), std::move(onError));
}

// The callback takes no argument, so the caller learns that the request succeeded but not what the
// reply said.
void WebAPI::ForgotPassword(const std::string& username, const std::string& email, Action onSuccess,
                            RequestCallback onError) {
    PostData form;
    form.AddField("username", username);
    form.AddField("email", email);
    PostForm("api/forgot_password/", form, std::move(onSuccess), std::move(onError));
}

RequestHandle WebAPI::SearchSchools(const PostData& form, Callback<Models::SchoolList> onSuccess,
                                    RequestCallback onError) {
    return PostRecord<Models::SchoolList>("api/schools/", form, std::move(onSuccess), std::move(onError));
}

// There is no success callback: a good reply is only logged, and the caller hears of failures
// through onError or follows the returned handle.
RequestHandle WebAPI::RelateClassWithSchoolRequest(int userId, int schoolId, int classId, RequestCallback onError) {
    PostData form;
    form.AddField("user_id", std::to_string(userId));
    form.AddField("school_id", std::to_string(schoolId));
    form.AddField("class_id", std::to_string(classId));
    return Request(
        "api/relate_class_with_school/", form, CreateRequestHeader(),
        [](engine::net::WebRequest& request) {
            WebLog::Labeled("relate with school log: ", request.Url(), request.Text());
        },
        std::move(onError));
}

void WebAPI::GetPagesRead(Callback<Models::EbookPagesData> onSuccess, RequestCallback onError) {
    GetRecord<Models::EbookPagesData>("api/pages_read/", std::move(onSuccess), std::move(onError));
}

// Shares its path with GetVirtualDollars; the HTTP method tells the two apart. The amount is not
// checked here, so -5 is sent as "-5".
void WebAPI::AddVirtualDollars(int amount, Callback<Models::VirtualDollarsData> onSuccess, RequestCallback onError) {
    PostData form;
    form.AddField("amount", std::to_string(amount));
    PostRecord<Models::VirtualDollarsData>("api/virtual_dollars/", form, std::move(onSuccess), std::move(onError));
}

void WebAPI::GetVirtualDollars(Callback<Models::VirtualDollarsData> onSuccess, RequestCallback onError) {
    GetRecord<Models::VirtualDollarsData>("api/virtual_dollars/", std::move(onSuccess), std::move(onError));
}

// Common road for form posts whose reply the caller does not need. The session header is built at
// the time of the call, so a token refreshed later does not reach a request already sent.
RequestHandle WebAPI::PostForm(const std::string& path, const PostData& form, Action onSuccess,
                               RequestCallback onError) {
    return Request(path, form, CreateRequestHeader(), detail::PlainStep(std::move(onSuccess)), std::move(onError));
}

}  // namespace ZeltorKorvo::Web
