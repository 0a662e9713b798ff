#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/net/web_request.h"
#include "engine/routine/routine.h"
#include "src/data/account_forms.h"
#include "src/data/approval_status.h"
#include "src/data/assignment_records.h"
#include "src/data/catalogue_records.h"
#include "src/data/classroom_records.h"
#include "src/data/created_student.h"
#include "src/data/resource.h"
#include "src/data/resource_report.h"
#include "src/data/score_records.h"
#include "src/data/spark_report.h"
#include "src/data/user_data.h"
#include "src/data/web_settings.h"
#include "src/web/assign_requests.h"
#include "src/data/class_requests.h"
#include "src/web/game_data.h"
#include "src/data/post_data.h"
#include "src/web/question_data.h"
#include "src/web/web_api_hooks.h"

namespace ZeltorKorvo {
class Persistence;
}  // namespace ZeltorKorvo

namespace ZeltorKorvo::Web {

// The engine request of one call; callers may keep it to cancel the request.
using RequestHandle = std::shared_ptr<engine::net::WebRequest>;
// Success and error callbacks of GET and POST requests: the handle carries the URL, the
// error text (empty on success) and the response text.
using RequestCallback = std::function<void(engine::net::WebRequest&)>;
using Action = std::function<void()>;
using TextCallback = std::function<void(const std::string&)>;
template <class T>
using Callback = std::function<void(const T&)>;
// Header name to value, made fresh for each call.
using HeaderSet = std::map<std::string, std::string>;

// The client of the web service: one component on the hub's object, alive for the whole
// run. Every endpoint is a method; requests wait in routines of this component, and
// every callback runs on the main thread in a later frame (a success or failure is never
// reported inside the call that sent the request, except where noted).
class WebAPI : public engine::Component {
public:
    static constexpr float MAX_TIME_IN_SECONDS = 30.0f;
    static constexpr int CHECK_FOR_INTERNET_INTERVAL = 5;
    static constexpr const char* kAcceptLanguage = "en-US;q=0.8, es-US;q=0.2,";

    // --- Set in the scene (ApplySettings copies a WebSettings) ---
    UrlEnum _url = UrlEnum::CustomServer;
    // The address the settings' environment selects; the published instance uses it from
    // its wake on.
    std::string baseUrl;
    std::string clientID;
    std::string clientSecret;
    bool forceOffline = false;
    bool usingVPN = false;
    // The hub's preferences store: the language of catalogue requests, the resource being
    // played and the stored tokens. Not owned; may be null (then "en" and resource 0).
    Persistence* persistence = nullptr;
    WebAPIHooks hooks;

    // --- Session state ---
    // The base address in use, chosen at wake; paths are appended to it directly.
    std::string url;
    Models::LoginData loginData;
    // Used by every request made without an error callback.
    RequestCallback genericErrorCallback;
    bool isOffline = false;
    // Raised when a request fails because the host cannot be resolved or reached.
    engine::Event<> OnIsOffline;
    // The failure flag shared by every waiting request.
    bool downloadFailed = false;
    // Raised when a request succeeds after one ended without a reply: the service is back.
    engine::Event<> OnBackOnline;
    // Raised when the user closed the no-connection notice (DropUnanswered).
    engine::Event<> OnUnansweredDropped;
    // Raised for each request that ended without a reply, before the notice and the
    // error callback.
    engine::Event<const engine::net::WebRequest&> OnUnanswered;

    // The first instance that woke and still lives; null otherwise.
    static WebAPI* Instance();

    void ApplySettings(const WebSettings& settings);
    void Awake() override;

    const std::string& clientSecretID();
    void SetLoginData(const Models::LoginData& data) { loginData = data; }

    HeaderSet CreateAuthHeader();
    HeaderSet CreateRequestHeader() const;

    // GET when `body` is empty, form POST otherwise.
    RequestHandle Request(const std::string& path, std::optional<PostData> body, HeaderSet headers,
                          RequestCallback onSuccess, RequestCallback onError = {});
    RequestHandle RequestJson(const std::string& path, const std::string& json, HeaderSet headers,
                              RequestCallback onSuccess, RequestCallback onError = {});
    // A reply below 400 reaches onSuccess with its text; a reply of 400 or above, a
    // transport failure or a time-out (MAX_TIME_IN_SECONDS, as for other requests)
    // reaches onError when given. One that ended without a reply is kept to be sent again
    // and the user is told, as for GET and POST; the offline flag is left alone.
    void RequestPut(const std::string& path, const std::string& json, const HeaderSet& headers,
                    TextCallback onSuccess, RequestCallback onError = {});
    void RequestPatch(const std::string& path, const std::string& json, const HeaderSet& headers,
                      TextCallback onSuccess, RequestCallback onError = {});

    // True when the request ended without any reply of the service: the host could not be
    // resolved or reached, the connection was dropped, or nobody waited any longer (a
    // time-out). The user has then been told that there is no connection.
    static bool EndedWithoutReply(const engine::net::WebRequest& request);
    // True when a reply came but its reader could not use it (Refuse): the error text is
    // engine::net::kUnreadableReply. The user has then been told, with a way to try again.
    static bool ReplyUnreadable(const engine::net::WebRequest& request);
    // True when the web layer has told the user about this failure itself (no reply, or a
    // reply that could not be read): a caller's error road only takes its wait down.
    static bool UserWasTold(const engine::net::WebRequest& request);
    // For a success step: the reply's body is not the record it should be. The request
    // becomes a failure, and once the step returns the failure road runs instead: the
    // error callback with kUnreadableReply, the user told and offered to try again.
    static void Refuse(engine::net::WebRequest& request, const std::string& what);
    // The requests that ended without a reply since the user was last told
    // (hooks.onNoReply); the told user chooses between the next two.
    std::size_t UnansweredCount() const { return unanswered_.size(); }
    // Sends each of them again as it was first sent, with the same callbacks. A handle
    // kept by a caller still names the first attempt.
    void RetryUnanswered();
    // Forgets them; their callers have already had what the failure gives them.
    void DropUnanswered();
    // The next request sent leaves a "400 Bad Request" to its own error callback, without
    // hooks.onBadRequest: for a caller that tries once more and reports only the last refusal.
    void QuietNextRefusal() { quietNextRefusal_ = true; }

    // True when offline; `callback` runs only in the offline cases.
    bool CheckIsOffline(const Action& callback = {});
    // The reachability probe: a plain GET of the base address. Start it on this component.
    engine::Routine CheckInternetConnectionCoroutine(Action callback = {});

    // --- Accounts, users, schools ---
    // Gives the token request, so that a newer sign-in can cancel it.
    virtual RequestHandle Login(const std::string& username, const std::string& password,
                                Callback<Models::LoginData> onSuccess, RequestCallback onError = {});
    void RefreshToken(RequestCallback onSuccess, RequestCallback onError = {});
    void Register(const Models::RegistrationData& data, RequestCallback onSuccess, RequestCallback onError = {});
    void GetUserInfo(Callback<Models::UserData> onSuccess, RequestCallback onError = {});
    void EditUserProfile(const Models::EditUserProfileData& data, Action onSuccess, RequestCallback onError = {});
    void ForgotPassword(const std::string& username, const std::string& email, Action onSuccess,
                        RequestCallback onError = {});
    RequestHandle SearchSchools(const PostData& form, Callback<Models::SchoolList> onSuccess,
                                RequestCallback onError = {});
    RequestHandle RelateClassWithSchoolRequest(int userId, int schoolId, int classId, RequestCallback onError = {});
    void GetPagesRead(Callback<Models::EbookPagesData> onSuccess, RequestCallback onError = {});
    void AddVirtualDollars(int amount, Callback<Models::VirtualDollarsData> onSuccess, RequestCallback onError = {});
    void GetVirtualDollars(Callback<Models::VirtualDollarsData> onSuccess, RequestCallback onError = {});

    // --- Resources, scores, reflections ---
    virtual void GetResources(const PostData& filter, Callback<Models::ResourceList> onSuccess,
                              RequestCallback onError = {});
    void GetResource(int resourceId, Callback<Models::Resource> onSuccess, RequestCallback onError = {});
    void GetResourceJson(int resourceId, TextCallback onSuccess, RequestCallback onError = {});
    void GetGamesToReview(const PostData& filter, Callback<Models::ResourceList> onSuccess,
                          RequestCallback onError = {});
    void PostHighFive(int resourceId, Action onSuccess, RequestCallback onError = {});
    // Posts under the id of the resource being played.
    void PostScore(const PostData& scoreForm, Action onSuccess, RequestCallback onError = {});
    // The same for a resource named by the caller (a kept score, sent after the game).
    void PostScore(int resourceId, const PostData& scoreForm, Action onSuccess, RequestCallback onError = {});
    void GetScores(Callback<Models::ScoreResult> onSuccess, RequestCallback onError = {});
    void PostReflection(const std::string& text, int resourceId, Action onSuccess, RequestCallback onError = {});
    // The comments of the reply's resource; nullopt when the reply has no record or no
    // resource.
    void GetReflection(int resourceId, Callback<std::optional<std::vector<Models::Reflection>>> onSuccess,
                       RequestCallback onError = {});
    // A reply without a "comment" object takes the error path.
    void GetReflectionV2(int resourceId, int classId, Callback<Models::ReflectionsData> onSuccess,
                         RequestCallback onError = {});
    void PostScoreV2(int cid, int score, Action onSuccess, RequestCallback onError = {});

    // --- Class rooms, students, assignments, approval ---
    RequestHandle GetClasses(Callback<Models::ClassListData> onSuccess, RequestCallback onError = {});
    void CreateClass(const CreateClassData& data, Callback<int> onSuccess, RequestCallback onError = {});
    RequestHandle GetClassesTypes(Callback<Models::ClassesTypesList> onSuccess, RequestCallback onError = {});
    RequestHandle GetKids(Callback<Models::ClassData> onSuccess, RequestCallback onError = {});
    // Success receives the account the reply names (none when it names none); it is shown to the
    // maker once and kept nowhere.
    void CreateStudent(const CreateStudentData& data, Callback<std::optional<Models::CreatedStudent>> onSuccess,
                       RequestCallback onError = {});
    RequestHandle AssignResource(const AssignData& data, Action onSuccess, RequestCallback onError = {});
    void AssignSpark(const AssignSparkData& data, Action onSuccess, RequestCallback onError = {});
    // The old popup's action: a GET without body whose reply is only logged.
    void AssignResources();
    void GetAssignmentsSparks(int gameId, Callback<Models::AssignmentListV2> onSuccess, RequestCallback onError = {});
    void GetTeachersAssignmentsSparks(int classId, int sparkType, Callback<Models::SimplifiedSparkData> onSuccess,
                                      RequestCallback onError = {});
    void GetTeachersAssignmentsResource(int classId, int sparkType, Callback<Models::SimplifiedResourceData> onSuccess,
                                        RequestCallback onError = {});
    void CompleteAssignemnt(int resourceId, Action onSuccess, const std::string& reflectionText,
                            RequestCallback onError = {});
    void CompleteAssignemntV2(int assignmentId, int resourceId, Action onSuccess, RequestCallback onError = {});
    void SparksScore(int resourceId, int score, Action onSuccess, RequestCallback onError = {});
    void GetApprovalUsers(Callback<Models::Approvers> onSuccess, RequestCallback onError = {});
    void SubmitForAproval(int resourceId, int approverUserId, Action onSuccess, RequestCallback onError = {});
    void ChangeResourceApprovalStatus(ApprovalStatus status, int resourceId, const std::string& message,
                                      Action onSuccess, RequestCallback onError = {});

    // --- Authoring, graphics bank, grades and subjects ---
    void CreateGame(const GameData& data, Callback<Models::GameReturnData> onSuccess, RequestCallback onError = {});
    void EditGame(int resourceId, const GameData& data, Callback<Models::GameReturnData> onSuccess,
                  RequestCallback onError = {});
    // A form POST while the question has no correct answer, a JSON POST otherwise.
    void CreateQuestion(int resourceId, const QuestionData& question, Action onSuccess, RequestCallback onError = {});
    void EditQuestion(int questionId, const QuestionData& question, Action onSuccess, RequestCallback onError = {});
    void DeleteQuestion(int questionId, Action onSuccess, RequestCallback onError = {});
    void DeleteResource(int resourceId, Action onSuccess, RequestCallback onError = {});
    void GetGraphicsBankCategories(Callback<Models::GraphicsBankCategoryListData> onSuccess,
                                   RequestCallback onError = {});
    RequestHandle SearchGraphicsBank(const std::string& keyword, const std::string& categoryId,
                                     Callback<Models::GraphicsBankListData> onSuccess, RequestCallback onError = {});
    // Online: the service's list, stored as "SubjectsIDs.json" in the offline JSON folder.
    // Offline: that file, answered inside this call; without a readable file the error
    // callback (or the generic one) runs inside this call with no request.
    void GetGradeSubjects(Callback<Models::GradeSubjectsList> onSuccess, RequestCallback onError = {});
    void GetGrades(Callback<Models::GradeSubjectsList2> onSuccess, RequestCallback onError = {});
    void GetResourcesGrades(int gameId, Callback<Models::ResourcesGradeList> onSuccess, RequestCallback onError = {});

    // The path of the offline grades-and-subjects copy.
    std::string GradeSubjectsFilePath() const;

private:
    RequestHandle Send(RequestHandle request, HeaderSet headers, RequestCallback onSuccess, RequestCallback onError);
    void SendUpdate(const std::string& method, const std::string& address, const std::string& json,
                    const HeaderSet& headers, TextCallback onSuccess, RequestCallback onError);
    engine::Routine WaitForRequest(RequestHandle request, RequestCallback onSuccess, RequestCallback onError,
                                   Action resend, bool quietRefusal);
    // Keeps `resend` and, when the user has not been told yet, tells them once.
    void NoteUnanswered(Action resend);
    void TellNoConnection();
    // The failure road of a request whose success step refused its reply.
    void FailUnreadable(engine::net::WebRequest& request, Action resend, const RequestCallback& onError);
    engine::Routine WaitForUpdate(RequestHandle request, TextCallback onSuccess, RequestCallback onError,
                                  Action resend);

    // GET of a record; `wrapKey` names the key under which a bare array reply is read.
    template <class T>
    RequestHandle GetRecord(const std::string& path, Callback<T> onSuccess, RequestCallback onError,
                            const char* wrapKey = nullptr);
    template <class T>
    RequestHandle PostRecord(const std::string& path, const PostData& form, Callback<T> onSuccess,
                             RequestCallback onError);
    RequestHandle PostForm(const std::string& path, const PostData& form, Action onSuccess, RequestCallback onError);

    std::string Language() const;
    int PlayedResourceId() const;

    std::string _clientSecretID;
    std::vector<Action> unanswered_;
    bool told_ = false;
    // The requests waiting for the user's choice include one whose reply could not be read.
    bool unreadableKept_ = false;
    // Set by QuietNextRefusal, taken by the next Send.
    bool quietNextRefusal_ = false;
    // The last request that ended did so without a reply.
    bool serviceAway_ = false;
};

}  // namespace ZeltorKorvo::Web
