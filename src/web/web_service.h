#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo {
class Persistence;
class User;
}  // namespace ZeltorKorvo

namespace ZeltorKorvo::Web {

// The session facade over WebAPI: signs users in (name and password, stored tokens, or
// the guest), registers them, keeps the signed-in user in User and in the preferences,
// signs out, and forwards the windows' other calls to the endpoints. All instances made
// over the same WebAPI, Persistence and User act on the same state. Replies that arrive
// after this object is gone are dropped.
class WebService {
public:
    // `persistence` and `user` must outlive this object (the hub's services).
    WebService(WebAPI& webAPI, Persistence& persistence, User& user);
    ~WebService();
    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;

    // The built-in guest account (a deployment setting; never logged).
    std::string guestUsername;
    std::string guestPassword;
    // After every completed login (not an automatic one).
    Action OnLoginCompleteCallback;
    // After every completed login and automatic login.
    Action postLoginCallback;
    // Starts the deep-link session when the user's record arrives. Default: nothing.
    Action startDeepLinkSession;

    // --- Sign-in and session ---
    // A newer Login cancels the one still running: the older attempt's callbacks never run.
    void Login(const std::string& username, const std::string& password, Action onSuccess,
               RequestCallback onFailure = {});
    void GuestLogin(Action onSuccess, RequestCallback onFailure = {});
    void AutoLogin(Action onSuccess, RequestCallback onError = {});
    void Register(const Models::RegistrationData& data, Action onSuccess, RequestCallback onFailure = {});
    // Drops the user, the stored tokens and the client's in-memory tokens; sends nothing.
    void Logout();
    bool IsLoggedIn() const;
    void setLoginDataToAPI(const Models::LoginData& data);
    void GetUserData(Callback<Models::UserData> onSuccess, RequestCallback onError = {});
    void EditUserProfile(const Models::EditUserProfileData& data, Action onSuccess = {}, RequestCallback onError = {});
    RequestCallback GenericErrorCallback() const;
    void SetGenericErrorCallback(RequestCallback callback);

    // --- Forwards; those without an error argument leave failures to the generic handler ---
    void GetResource(int resourceId, Callback<Models::Resource> onSuccess, RequestCallback onError = {});
    void DeleteResource(int resourceId, Action onSuccess, RequestCallback onError = {});
    void PostHighFive(int resourceId, Action onSuccess);
    void PostScore(const Models::GeneralScore& score, Action onSuccess);
    void GetScores(Callback<Models::ScoreResult> onSuccess);
    void PostReflection(const std::string& text, int resourceId, Action onSuccess);
    void CompleteAssignment(int resourceId, Action onSuccess, const std::string& reflectionText);
    void GetGamesToReview(const PostData& filter, Callback<Models::ResourceList> onSuccess);
    void AssignResource(const AssignData& data, Action onSuccess, RequestCallback onError = {});
    void GetClasses(Callback<Models::ClassListData> onSuccess);
    void GetClassesTypes(Callback<Models::ClassesTypesList> onSuccess);
    // Cancels the last class-list or class-type request while it runs.
    void DisposeRequest();
    void GetKids(Callback<Models::ClassData> onSuccess, RequestCallback onError = {});
    void GetApprovalUsers(Callback<Models::Approvers> onSuccess);
    void SubmitForAproval(int resourceId, int approverUserId, Action onSuccess, RequestCallback onError = {});
    void ChangeResourceApprovalStatus(ApprovalStatus status, int resourceId, const std::string& message,
                                      Action onSuccess, RequestCallback onError = {});
    void CreateGame(const GameData& data, Callback<Models::GameReturnData> onSuccess, RequestCallback onError = {});
    void EditGame(int resourceId, const GameData& data, Callback<Models::GameReturnData> onSuccess,
                  RequestCallback onError = {});
    void CreateQuestion(int resourceId, const QuestionData& question, Action onSuccess, RequestCallback onError = {});
    void EditQuestion(int questionId, const QuestionData& question, Action onSuccess, RequestCallback onError = {});
    void DeleteQuestion(int questionId, Action onSuccess, RequestCallback onError = {});
    void GetGraphicsBankCategories(Callback<Models::GraphicsBankCategoryListData> onSuccess);
    void SearchGraphicsBank(const std::string& keyword, const std::string& categoryId,
                            Callback<Models::GraphicsBankListData> onSuccess);
    void GetGradeSubjects(Callback<Models::GradeSubjectsList> onSuccess);
    void GetResourcesGrades(int gameId, Callback<Models::ResourcesGradeList> onSuccess);

private:
    struct LoginAttempt;
    void SendToken(const std::shared_ptr<LoginAttempt>& attempt);
    void OnUserArrived(const Models::UserData& data);
    void FetchUser(Callback<Models::UserData> onSuccess, RequestCallback onError, std::function<bool()> stillWanted);
    // The web client, or null (with an error logged) when it is gone.
    WebAPI* Api() const;
    std::weak_ptr<int> Alive() const { return alive_; }

    engine::Ref<WebAPI> webAPI_;
    Persistence& persistence_;
    User& user_;
    std::shared_ptr<LoginAttempt> attempt_;
    RequestHandle tokenRequest_;
    RequestHandle wwwRequest_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace ZeltorKorvo::Web
