/*
 * Carries HTTP traffic to one web service and decides what a failure means for the session and the
 * user. GET and POST calls pass through Send and wait in WaitForRequest; JSON updates pass through
 * SendUpdate and wait in WaitForUpdate. A request that gets no reply, or one whose GET or POST
 * reply is refused, leaves a closure in unanswered_, which RetryUnanswered runs and DropUnanswered
 * discards. The waiting GET and POST routines share isOffline and downloadFailed, so one of them
 * can change how another ends. ApplySettings has to run before Awake, which copies the chosen base
 * address into url.
 */
#include "src/web/web_api.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/net/reachability.h"
#include "engine/routine/wait.h"
#include "engine/text/base64.h"
#include "src/data/persistence.h"
#include "src/web/web_log.h"

namespace ZeltorKorvo::Web {

namespace {

// The static lives inside the function, so it is built on first use and does not depend on the
// initialisation order of other files.
engine::Ref<WebAPI>& PublishedInstance() {
    static engine::Ref<WebAPI> instance;
    return instance;
}

using engine::net::WebRequest;

}  // namespace

WebAPI* WebAPI::Instance() { return PublishedInstance().Get(); }

void WebAPI::ApplySettings(const WebSettings& settings) {
    _url = settings.environment;
    baseUrl = settings.SelectedUrl();
    clientID = settings.clientID;
    clientSecret = settings.clientSecret;
    forceOffline = settings.forceOffline;
    usingVPN = settings.usingVPN;
    // The encoded pair is cached, so it must be dropped here or clientSecretID() would go on
    // returning the old credentials.
    _clientSecretID.clear();
}

// The first living instance wins: a later one returns before url is set and stays unpublished.
// Waking the published instance again passes the check, takes baseUrl afresh and clears the login
// data.
void WebAPI::Awake() {
    engine::Ref<WebAPI>& instance = PublishedInstance();
    if (instance && instance.Get() != this) return;
    url = baseUrl;
    instance = this;
    loginData = Models::LoginData{};
}

// Builds the value of HTTP Basic authentication on first use: an id of "a" and a secret of "b" are
// joined as "a:b" and encoded as "YTpi". Changing clientID or clientSecret directly after that has
// no effect until ApplySettings clears the cache.
const std::string& WebAPI::clientSecretID() {
    if (_clientSecretID.empty()) _clientSecretID = engine::text::Base64::Encode(clientID + ":" + clientSecret);
    return _clientSecretID;
}

HeaderSet WebAPI::CreateAuthHeader() { return {{"Authorization", "Basic " + clientSecretID()}}; }

HeaderSet WebAPI::CreateRequestHeader() const {
    return {{"Authorization", loginData.token_type + " " + loginData.access_token}};
}

// The headers come by value, so the language entry added here stays out of the caller's set; it
// replaces one the caller may have put in. The path is joined to url without a separator, so one
// of the two must supply the slash.
RequestHandle WebAPI::Request(const std::string& path, std::optional<PostData> body, HeaderSet headers,
                              RequestCallback onSuccess, RequestCallback onError) {
    headers["accept-language"] = kAcceptLanguage;
    const std::string address = url + path;
    RequestHandle request;
    if (body) {
        std::string contentType = "application/x-www-form-urlencoded";
        if (const auto it = headers.find("Content-Type"); it != headers.end()) contentType = it->second;
        WebLog::RequestDetails("POST", address, {headers.begin(), headers.end()}, engine::net::EncodeForm(body->fields()),
                               contentType);
        request = WebRequest::Post(address, body->GetPostData(), "application/x-www-form-urlencoded");
    } else {
        WebLog::RequestDetails("GET", address, {headers.begin(), headers.end()}, {}, {});
        request = WebRequest::Get(address);
    }
    return Send(std::move(request), std::move(headers), std::move(onSuccess), std::move(onError));
}

RequestHandle WebAPI::RequestJson(const std::string& path, const std::string& json, HeaderSet headers,
                                  RequestCallback onSuccess, RequestCallback onError) {
    headers["Content-Type"] = "application/json";
    headers["accept-language"] = kAcceptLanguage;
    const std::string address = url + path;
    WebLog::RequestDetails("POST", address, {headers.begin(), headers.end()}, json, "application/json");
    return Send(WebRequest::Post(address, json, "application/json"), std::move(headers), std::move(onSuccess),
                std::move(onError));
}

// Shared last step of GET and POST, for first tries and repeats alike. The handle it returns is
// the one the routine waits on, so a caller that aborts it also ends the wait.
RequestHandle WebAPI::Send(RequestHandle request, HeaderSet headers, RequestCallback onSuccess,
                           RequestCallback onError) {
    for (const auto& [name, value] : headers) request->SetRequestHeader(name, value);
    request->Send();
    // The generic callback is copied at send time; replacing it later does not affect requests
    // already waiting or their repeats.
    if (!onError) onError = genericErrorCallback;
    // Reading and clearing the flag in one step limits it to this request. SendUpdate does not
    // touch it, so a PUT or PATCH sent in between leaves it set.
    const bool quietRefusal = std::exchange(quietNextRefusal_, false);
    // The same request once more, should it end without a reply and the user try again.
    Action resend = [this, method = request->Method(), address = request->Url(), body = request->RequestBody(),
                     type = request->ContentType(), headers, onSuccess, onError, quietRefusal] {
        WebLog::Info("Sending again: " + method + " " + address);
        // The first Send used up the flag, so it is set again for the repeat to treat a 400 the
        // same way.
        if (quietRefusal) QuietNextRefusal();
        Send(WebRequest::Create(method, address, body, type), headers, onSuccess, onError);
    };
    const std::string address = request->Url();
    RequestCallback successStep = [address, onSuccess = std::move(onSuccess)](WebRequest& done) {
        WebLog::Response(address, done.Text());
        if (onSuccess) onSuccess(done);
    };
    StartRoutine(WaitForRequest(request, std::move(successStep), std::move(onError), std::move(resend), quietRefusal));
    return request;
}

// Any response code other than 0 counts as a reply, so a 503 gives false while an unresolved host
// with code 0 gives true. A request still running also gives true, so ask only once the wait is
// over.
bool WebAPI::EndedWithoutReply(const WebRequest& request) {
    if (!request.IsDone()) return true;
    if (request.Succeeded() || request.ResponseCode() != 0) return false;
    // Cancelled by its caller: given up on (no error text) is a time-out, Abort is not.
    if (request.Result() == engine::net::WebRequestResult::Aborted) return request.Error().empty();
    return true;
}

bool WebAPI::ReplyUnreadable(const WebRequest& request) {
    return request.Result() == engine::net::WebRequestResult::DataProcessingError &&
           request.Error() == engine::net::kUnreadableReply;
}

bool WebAPI::UserWasTold(const WebRequest& request) { return EndedWithoutReply(request) || ReplyUnreadable(request); }

void WebAPI::Refuse(WebRequest& request, const std::string& what) {
    request.RefuseReply("the reply is not " + what);
}

// Keeps the request for a second try without NoteUnanswered, because the service did answer:
// serviceAway_ stays as it is and OnUnanswered is not raised. unreadableKept_ must be set before
// TellNoConnection, which picks the notice by it.
void WebAPI::FailUnreadable(WebRequest& request, Action resend, const RequestCallback& onError) {
    WebLog::Failure(request.Error(), request.Url(), request.Text());
    WebLog::Warning("The reply of " + request.Url() + " could not be read: " + request.ErrorDetail());
    unanswered_.push_back(std::move(resend));
    unreadableKept_ = true;
    TellNoConnection();
    if (onError) onError(request);
}

void WebAPI::NoteUnanswered(Action resend) {
    // Remembered until the next GET or POST that succeeds, which then raises OnBackOnline once.
    serviceAway_ = true;
    unanswered_.push_back(std::move(resend));
}

// Gives one notice for a whole batch: if three requests time out together, the first one tells the
// user and the other two only join the list. told_ stays set until the user retries or drops them.
void WebAPI::TellNoConnection() {
    if (told_ || unanswered_.empty()) return;
    // Set before the hook runs, since a hook that calls RetryUnanswered or DropUnanswered at once
    // resets it, and setting it afterwards would silence the next notice.
    told_ = true;
    const bool unreadable = std::exchange(unreadableKept_, false);
    const std::function<void()>& tell = unreadable ? hooks.onUnreadableReply : hooks.onNoReply;
    if (tell) {
        tell();
        return;
    }
    WebLog::Info(unreadable ? "A reply could not be read; nothing is set to tell the user"
                            : "No connection to the service; nothing is set to tell the user");
    // With nobody to ask, the kept requests would pile up and told_ would block later notices, so
    // the batch is given up here.
    DropUnanswered();
}

// The list is moved out and the flags are reset before anything is sent, so a repeat that fails
// joins a new batch and can raise a new notice without changing the vector being walked.
void WebAPI::RetryUnanswered() {
    std::vector<Action> again = std::move(unanswered_);
    unanswered_.clear();
    told_ = false;
    unreadableKept_ = false;
    for (Action& resend : again) resend();
}

void WebAPI::DropUnanswered() {
    unanswered_.clear();
    told_ = false;
    unreadableKept_ = false;
    OnUnansweredDropped.Raise();
}

// Resumes once a frame until the request is done, timed out or cut short by downloadFailed. A
// cancelled request ends with no callback; a success runs the success step, and may still turn
// into a failure if that step refuses the reply; the rest falls through to the error handling at
// the end.
engine::Routine WebAPI::WaitForRequest(RequestHandle request, RequestCallback onSuccess, RequestCallback onError,
                                       Action resend, bool quietRefusal) {
    // A new request clears the shared flag, which would otherwise end its wait on the first pass.
    downloadFailed = false;
    float timer = 0.0f;
    int timeToCheckInternet = 0;
    while (!request->IsDone()) {
        // The limit starts at 0 and grows by 5, so the connection is checked on the first pass
        // after time has advanced, then just past 5, 10, 15 seconds and so on.
        if (timer > static_cast<float>(timeToCheckInternet)) {
            CheckIsOffline();
            timeToCheckInternet += CHECK_FOR_INTERNET_INTERVAL;
        }
        if (timer > MAX_TIME_IN_SECONDS || downloadFailed) {
            // Setting the shared flag makes the other waiting GET and POST routines give up on
            // their next pass too, instead of each running out its own 30 seconds.
            downloadFailed = true;
            CheckIsOffline();
            break;
        }
        timer += engine::Time::deltaTime();
        co_await engine::Wait::Frame();
    }
    // This must come before the time-out branch calls Abandon, so that an abort seen here is the
    // caller's own and not a time-out.
    if (request->Result() == engine::net::WebRequestResult::Aborted) co_return;
    if (request->IsDone() && request->Error().empty()) {
        // A reply proves the connection works, so only the forced setting can keep the flag up.
        isOffline = forceOffline;
        // Cleared before the success step, while the event waits until after it, so listeners see
        // whatever state that step has stored.
        const bool back = std::exchange(serviceAway_, false);
        if (onSuccess) onSuccess(*request);
        if (back) OnBackOnline.Raise();
        // The service answered, but the success step could not use what it said.
        if (ReplyUnreadable(*request)) FailUnreadable(*request, std::move(resend), isOffline ? RequestCallback{} : onError);
        co_return;
    }
    if (request->IsDone()) {
        const std::string& error = request->Error();
        WebLog::Failure(error, request->Url(), request->Text());
        if (error == engine::net::kCannotResolveHost || error == engine::net::kCannotConnectHost) {
            isOffline = true;
            OnIsOffline.Raise();
        } else if (error == "403 Forbidden") {
            WebLog::Info("NOW LOGGED OUT");
            if (hooks.onForbidden) {
                hooks.onForbidden();
            } else {
                // Without a handler the tokens are dropped here, so that later requests do not go
                // on using a session the service has refused.
                loginData = Models::LoginData{};
                WebLog::Warning("403 Forbidden: no logout handler is set; the session's tokens were dropped");
            }
            // Gives the logout one frame to take effect before the error callback runs.
            co_await engine::Wait::Frame();
        } else if (error == "400 Bad Request" && !quietRefusal) {
            if (hooks.onBadRequest) {
                hooks.onBadRequest();
            } else {
                WebLog::Warning("400 Bad Request: no error popup handler is set");
            }
        }
    } else {
        WebLog::Error("Too long to connect to internet -- Timed out");
        // Nobody waits for it any more: stop the transfer. A time-out has no reply, so the
        // handle carries no error text.
        request->Abandon();
    }
    if (EndedWithoutReply(*request)) {
        NoteUnanswered(std::move(resend));
        OnUnanswered.Raise(*request);
        // Before the caller's own handling, so that the wait it shows can be shown again
        // on a second try.
        TellNoConnection();
    }
    // While offline the error callback is held back, including the generic one that Send filled
    // in; the notice above speaks for the failure instead.
    if (!isOffline && onError) onError(*request);
}

void WebAPI::RequestPut(const std::string& path, const std::string& json, const HeaderSet& headers,
                        TextCallback onSuccess, RequestCallback onError) {
    SendUpdate("PUT", url + path, json, headers, std::move(onSuccess), std::move(onError));
}

void WebAPI::RequestPatch(const std::string& path, const std::string& json, const HeaderSet& headers,
                          TextCallback onSuccess, RequestCallback onError) {
    SendUpdate("PATCH", url + path, json, headers, std::move(onSuccess), std::move(onError));
}

// Of the caller's headers only Authorization is passed on. The repeat is given the full original
// set and filters it again in the same way.
void WebAPI::SendUpdate(const std::string& method, const std::string& address, const std::string& json,
                        const HeaderSet& headers, TextCallback onSuccess, RequestCallback onError) {
    HeaderSet sent{{"Content-Type", "application/json"}};
    if (const auto it = headers.find("Authorization"); it != headers.end()) sent["Authorization"] = it->second;
    WebLog::RequestDetails(method, address, {sent.begin(), sent.end()}, json, "application/json");
    RequestHandle request = WebRequest::Create(method, address, json, "application/json");
    for (const auto& [name, value] : sent) request->SetRequestHeader(name, value);
    request->Send();
    // The same update once more, should it end without a reply and the user try again.
    Action resend = [this, method, address, json, headers, onSuccess, onError] {
        WebLog::Info("Sending again: " + method + " " + address);
        SendUpdate(method, address, json, headers, onSuccess, onError);
    };
    StartRoutine(WaitForUpdate(std::move(request), std::move(onSuccess), std::move(onError), std::move(resend)));
}

// Keeps its own timer and neither reads downloadFailed nor checks the connection, so a time-out
// elsewhere does not end an update early. Its error callback runs even while isOffline is set.
engine::Routine WebAPI::WaitForUpdate(RequestHandle request, TextCallback onSuccess, RequestCallback onError,
                                      Action resend) {
    float timer = 0.0f;
    while (!request->IsDone() && timer <= MAX_TIME_IN_SECONDS) {
        timer += engine::Time::deltaTime();
        co_await engine::Wait::Frame();
    }
    if (!request->IsDone()) {
        WebLog::Error("Too long to connect to internet -- Timed out");
        // Nobody waits for it any more: stop the transfer, leaving no error text.
        request->Abandon();
    } else if (request->Result() == engine::net::WebRequestResult::Aborted) {
        co_return;
    } else if (request->Error().empty()) {
        WebLog::Response(request->Url(), request->Text());
        if (onSuccess) onSuccess(request->Text());
        co_return;
    } else {
        WebLog::Failure(request->Error(), request->Url(), request->Text());
    }
    if (EndedWithoutReply(*request)) {
        NoteUnanswered(std::move(resend));
        OnUnanswered.Raise(*request);
        TellNoConnection();
    }
    if (onError) onError(*request);
}

// The forced setting outranks the VPN one. With usingVPN the reachability test is skipped and
// isOffline keeps its last value, so the result can be false while the flag is still true.
bool WebAPI::CheckIsOffline(const Action& callback) {
    if (forceOffline) {
        isOffline = true;
        if (callback) callback();
        return true;
    }
    if (usingVPN) return false;
    if (!engine::net::Reachability::IsReachable()) {
        WebLog::Info("Internet not reachable");
        isOffline = true;
        if (callback) callback();
        return true;
    }
    WebLog::Info("Internet reachable");
    isOffline = false;
    return false;
}

engine::Routine WebAPI::CheckInternetConnectionCoroutine(Action callback) {
    if (forceOffline) {
        isOffline = true;
        if (callback) callback();
        co_return;
    }
    RequestHandle request = WebRequest::Get(url);
    request->Send();
    co_await engine::Wait::Op(request);
    if (request->Result() == engine::net::WebRequestResult::Aborted) co_return;
    // Any error text counts as offline, an HTTP error status from the base address included.
    // Setting downloadFailed also ends the GET and POST waits in progress.
    if (!request->Error().empty()) {
        downloadFailed = true;
        isOffline = true;
        if (callback) callback();
    } else {
        isOffline = false;
    }
}

std::string WebAPI::Language() const { return persistence != nullptr ? persistence->Language() : "en"; }

int WebAPI::PlayedResourceId() const { return persistence != nullptr ? persistence->resource.id : 0; }

// A folder from the hook is used as it stands, while the fallback gets "/Json" added: a data path
// of "/data" gives "/data/Json/SubjectsIDs.json".
std::string WebAPI::GradeSubjectsFilePath() const {
    const std::string folder =
        hooks.jsonFolder ? hooks.jsonFolder() : engine::Application::persistentDataPath() + "/Json";
    return folder + "/SubjectsIDs.json";
}

}  // namespace ZeltorKorvo::Web
