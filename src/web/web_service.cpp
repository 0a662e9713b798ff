/*
 * Runs sign-in as a chain: a token request, saving the credentials, then fetching the user record,
 * which goes to the preferences and to User before the completion callbacks run. attempt_ holds
 * the one attempt that still counts, and the chain's replies are compared with it, so those of a
 * replaced or logged-out attempt do nothing. Automatic login starts from stored credentials
 * instead of a token request, and registration ends in an ordinary login. Reply handlers that use
 * this object first test a weak pointer to alive_, which expires with the object.
 */
#include "src/web/web_service.h"

#include "engine/prefs/prefs.h"
#include "engine/text/char_class.h"
#include "engine/text/text_case.h"
#include "engine/text/utf8.h"
#include "src/data/persistence.h"
#include "src/data/persistence_keys.h"
#include "src/data/user.h"
#include "src/web/web_log.h"
#include "engine/json/record_io.h"

namespace ZeltorKorvo::Web {

namespace {

// A letter outside ASCII takes several bytes in UTF-8, so the text is tested by decoded code
// point, not by byte.
bool HasUpperCase(const std::string& text) {
    for (const char32_t c : engine::text::Utf8::Decode(text)) {
        if (engine::text::CharClass::IsUpper(c)) return true;
    }
    return false;
}

std::string UserDataKey() { return std::string(PersistenceKeys::kUserDataJson); }

}  // namespace

// The credentials and callbacks of one sign-in, kept for its one lower-case retry.
struct WebService::LoginAttempt {
    std::string username;
    std::string password;
    Action onLoginComplete;
    RequestCallback onLoginFail;
    // Bounds the retry: without it, a character that IsUpper reports but ToLower leaves alone
    // would make every refusal send the request again.
    bool retried = false;

    // A refused attempt is tried once more in lower case when it has capitals to lower.
    bool WillRetry() const { return !retried && (HasUpperCase(username) || HasUpperCase(password)); }
};

WebService::WebService(WebAPI& webAPI, Persistence& persistence, User& user)
    : webAPI_(&webAPI), persistence_(persistence), user_(user) {}

WebService::~WebService() = default;

// The client is looked up anew for each call because it can go away before this object. On null
// the callers return at once, and neither their success nor their failure callback runs.
WebAPI* WebService::Api() const {
    WebAPI* api = webAPI_.Get();
    if (api == nullptr) WebLog::Error("WebService: the web client is gone; the call is dropped");
    return api;
}

void WebService::Login(const std::string& username, const std::string& password, Action onSuccess,
                       RequestCallback onFailure) {
    if (tokenRequest_ && !tokenRequest_->IsDone()) tokenRequest_->Abort();
    auto attempt = std::make_shared<LoginAttempt>();
    attempt->username = username;
    attempt->password = password;
    attempt->onLoginComplete = std::move(onSuccess);
    attempt->onLoginFail = std::move(onFailure);
    // From here on an earlier attempt no longer matches attempt_. This also stops one whose token
    // request is done, so that there is nothing to abort, but whose user record is still on its
    // way.
    attempt_ = attempt;
    SendToken(attempt);
}

void WebService::SendToken(const std::shared_ptr<LoginAttempt>& attempt) {
    WebAPI* api = Api();
    if (api == nullptr) return;
    std::weak_ptr<int> alive = Alive();
    std::weak_ptr<LoginAttempt> weakAttempt = attempt;
    // Gives the attempt this request was sent for, or null when it no longer counts. alive is
    // tested first because attempt_ must not be read once the object is destroyed. The attempt is
    // held weakly, so these callbacks do not keep it alive after a logout.
    const auto current = [this, alive, weakAttempt]() -> std::shared_ptr<LoginAttempt> {
        if (alive.expired()) return nullptr;
        std::shared_ptr<LoginAttempt> a = weakAttempt.lock();
        return a && a == attempt_ ? a : nullptr;
    };
    // A refusal that is tried again in lower case is not the final word: only the last
    // attempt's refusal shows the error popup.
    if (attempt->WillRetry()) api->QuietNextRefusal();
    tokenRequest_ = api->Login(
        attempt->username, attempt->password,
        [this, current](const Models::LoginData& data) {
            // Tested before saving, so that a late token cannot overwrite the credentials of a
            // newer login or return after a logout.
            if (!current()) return;
            persistence_.SaveLoginCredentials(data);
            FetchUser(
                [this, current](const Models::UserData&) {
                    // Asked again although FetchUser has just asked: startDeepLinkSession runs in
                    // between and may log out or start another login. Holding the attempt also
                    // keeps onLoginComplete alive if that callback replaces attempt_.
                    std::shared_ptr<LoginAttempt> a = current();
                    if (!a) return;
                    if (a->onLoginComplete) a->onLoginComplete();
                    if (OnLoginCompleteCallback) OnLoginCompleteCallback();
                    if (postLoginCallback) postLoginCallback();
                },
                {}, [current] { return current() != nullptr; });
        },
        [this, current](engine::net::WebRequest& request) {
            std::shared_ptr<LoginAttempt> a = current();
            if (!a) return;
            // Only a refusal is tried again in lower case: a request the service never
            // answered would just wait a second time (the user is offered to try again).
            if (!a->WillRetry() || WebAPI::UserWasTold(request)) {
                if (a->onLoginFail) a->onLoginFail(request);
                return;
            }
            // Set before sending, so WillRetry is false the second time: "Kid7" with "PassA" is
            // refused, goes out as "kid7" with "passa", and a second refusal reaches onLoginFail.
            // Both fields are lowered even if just one has capitals.
            a->retried = true;
            a->username = engine::text::TextCase::ToLower(a->username);
            a->password = engine::text::TextCase::ToLower(a->password);
            SendToken(a);
        });
}

// Takes the same path as a typed login, so it also replaces a running attempt and gets the
// lower-case retry.
void WebService::GuestLogin(Action onSuccess, RequestCallback onFailure) {
    Login(guestUsername, guestPassword, std::move(onSuccess), std::move(onFailure));
}

void WebService::GetUserData(Callback<Models::UserData> onSuccess, RequestCallback onError) {
    FetchUser(std::move(onSuccess), std::move(onError), {});
}

// stillWanted is the sign-in's test that its attempt still counts; when it is empty, no such test
// is made. onSuccess runs last, when the preferences and User already hold the new record.
void WebService::FetchUser(Callback<Models::UserData> onSuccess, RequestCallback onError,
                           std::function<bool()> stillWanted) {
    WebAPI* api = Api();
    if (api == nullptr) return;
    std::weak_ptr<int> alive = Alive();
    api->GetUserInfo(
        [this, alive, stillWanted = std::move(stillWanted), onSuccess = std::move(onSuccess)](
            const Models::UserData& data) {
            if (alive.expired()) return;
            // The reply of a sign-in that a newer one replaced changes nothing.
            if (stillWanted && !stillWanted()) return;
            // The third-party secrets of the record stay in memory only.
            engine::Prefs::Current().SetString(UserDataKey(),
                                               engine::json::ToJsonText(data.WithoutThirdPartySecrets()));
            OnUserArrived(data);
            if (onSuccess) onSuccess(data);
        },
        std::move(onError));
}

// Used for fetched and stored records alike. User is filled first, so the deep-link session can
// read it.
void WebService::OnUserArrived(const Models::UserData& data) {
    user_.SetData(data);
    if (startDeepLinkSession) startDeepLinkSession();
}

// Neither callback runs when a user is already logged in, no credentials are stored, or the stored
// record cannot be read.
void WebService::AutoLogin(Action onSuccess, RequestCallback onError) {
    if (IsLoggedIn()) {
        WebLog::Info("Autologin: User is already logged in");
        return;
    }
    if (!persistence_.HasCredentials()) return;
    // The client gets the stored tokens before GetUserData below sends its request.
    if (persistence_.LoginData()) setLoginDataToAPI(*persistence_.LoginData());
    const std::string stored = engine::Prefs::Current().GetString(UserDataKey(), "");
    if (stored.empty()) {
        GetUserData(
            [onSuccess = std::move(onSuccess)](const Models::UserData&) {
                if (onSuccess) onSuccess();
            },
            std::move(onError));
    } else {
        // A user restored here lacks the third-party secrets, because FetchUser left them out of
        // the stored record.
        const std::optional<Models::UserData> data = engine::json::FromJson<Models::UserData>(stored);
        if (!data) {
            WebLog::Warning("Autologin: the stored user record cannot be read");
            return;
        }
        OnUserArrived(*data);
        if (onSuccess) onSuccess();
    }
    if (postLoginCallback) postLoginCallback();
}

void WebService::Register(const Models::RegistrationData& data, Action onSuccess, RequestCallback onFailure) {
    WebAPI* api = Api();
    if (api == nullptr) return;
    std::weak_ptr<int> alive = Alive();
    // Both steps report failure to the same callback. It is copied first because onFailure is
    // moved within the call below, and C++ leaves the evaluation order of arguments open.
    RequestCallback loginFailure = onFailure;
    api->Register(
        data,
        [this, alive, data, onSuccess = std::move(onSuccess), loginFailure](engine::net::WebRequest&) {
            if (alive.expired()) return;
            WebLog::Info("Register successful");
            Action afterLogin = onSuccess;
            // The picture travels in a profile edit that is sent once the login is complete.
            // onSuccess follows right after sending and does not wait for the edit's reply.
            if (data.imageInfo) {
                afterLogin = [this, alive, data, onSuccess]() {
                    if (alive.expired()) return;
                    Models::EditUserProfileData profile;
                    profile.firstname = data.firstname;
                    profile.lastname = data.lastname;
                    profile.email = data.email;
                    profile.base64_icon = *data.imageInfo;
                    EditUserProfile(profile);
                    if (onSuccess) onSuccess();
                };
            }
            Login(data.username, data.password, std::move(afterLogin), loginFailure);
        },
        std::move(onFailure));
}

void WebService::Logout() {
    if (tokenRequest_ && !tokenRequest_->IsDone()) tokenRequest_->Abort();
    // A sign-in may have its token and still wait for the user record; with attempt_ empty, that
    // reply cannot sign the user in again.
    attempt_.reset();
    user_.DeleteData();
    persistence_.DeleteLoginCredentials();
    persistence_.DeleteData();
    // No request after a logout may carry the previous user's token.
    if (WebAPI* api = webAPI_.Get()) api->loginData = Models::LoginData{};
}

bool WebService::IsLoggedIn() const { return user_.HasData(); }

void WebService::setLoginDataToAPI(const Models::LoginData& data) {
    if (WebAPI* api = Api()) api->SetLoginData(data);
}

// Only sends the edit. User and the stored record keep their old values until GetUserData fetches
// them anew.
void WebService::EditUserProfile(const Models::EditUserProfileData& data, Action onSuccess, RequestCallback onError) {
    if (WebAPI* api = Api()) api->EditUserProfile(data, std::move(onSuccess), std::move(onError));
}

// Uses Get() rather than Api(), so a missing client yields an empty callback and no logged error.
RequestCallback WebService::GenericErrorCallback() const {
    WebAPI* api = webAPI_.Get();
    return api != nullptr ? api->genericErrorCallback : RequestCallback{};
}

// The handler lives in the client and is replaced, not chained; to keep the former one, read it
// with GenericErrorCallback first.
void WebService::SetGenericErrorCallback(RequestCallback callback) {
    if (WebAPI* api = Api()) api->genericErrorCallback = std::move(callback);
}

}  // namespace ZeltorKorvo::Web
