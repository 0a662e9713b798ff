// WebService's forwards to the endpoints.

#include "src/web/web_log.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo::Web {

// Sets the pattern for the forwards: Api() is asked once per call, and a missing client means a
// logged error and no callback. The callbacks are moved on to the client and capture nothing of
// this object.
void WebService::GetResource(int resourceId, Callback<Models::Resource> onSuccess, RequestCallback onError) {
    if (WebAPI* api = Api()) api->GetResource(resourceId, std::move(onSuccess), std::move(onError));
}

void WebService::DeleteResource(int resourceId, Action onSuccess, RequestCallback onError) {
    if (WebAPI* api = Api()) api->DeleteResource(resourceId, std::move(onSuccess), std::move(onError));
}

void WebService::PostHighFive(int resourceId, Action onSuccess) {
    if (WebAPI* api = Api()) api->PostHighFive(resourceId, std::move(onSuccess));
}

// The client takes post data, so the typed score is converted here and callers need not know the
// field names.
void WebService::PostScore(const Models::GeneralScore& score, Action onSuccess) {
    if (WebAPI* api = Api()) api->PostScore(score.ToPostData(), std::move(onSuccess));
}

void WebService::GetScores(Callback<Models::ScoreResult> onSuccess) {
    if (WebAPI* api = Api()) api->GetScores(std::move(onSuccess));
}

void WebService::PostReflection(const std::string& text, int resourceId, Action onSuccess) {
    if (WebAPI* api = Api()) api->PostReflection(text, resourceId, std::move(onSuccess));
}

// The callback stands before the text, unlike in PostReflection. The client's method is spelled
// CompleteAssignemnt, and the call has to match it.
void WebService::CompleteAssignment(int resourceId, Action onSuccess, const std::string& reflectionText) {
    if (WebAPI* api = Api()) api->CompleteAssignemnt(resourceId, std::move(onSuccess), reflectionText);
}

// Wraps the callback to log each resource before the caller sees the list: title "Maze" with
// status 2 gives "Maze 2". The wrapper captures the callback alone, so it does not depend on this
// object's lifetime.
void WebService::GetGamesToReview(const PostData& filter, Callback<Models::ResourceList> onSuccess) {
    WebAPI* api = Api();
    if (api == nullptr) return;
    api->GetGamesToReview(filter, [onSuccess = std::move(onSuccess)](const Models::ResourceList& list) {
        for (const Models::Resource& resource : list.Resources) {
            WebLog::Info(resource.title + " " + std::to_string(resource.status));
        }
        // An empty callback is allowed; the list is then just logged.
        if (onSuccess) onSuccess(list);
    });
}

void WebService::AssignResource(const AssignData& data, Action onSuccess, RequestCallback onError) {
    if (WebAPI* api = Api()) api->AssignResource(data, std::move(onSuccess), std::move(onError));
}

// Keeps the handle so that DisposeRequest can abort the request. If the client is gone, the
// previous handle stays in place.
void WebService::GetClasses(Callback<Models::ClassListData> onSuccess) {
    if (WebAPI* api = Api()) wwwRequest_ = api->GetClasses(std::move(onSuccess));
}

// Shares wwwRequest_ with GetClasses. Calling GetClasses and then this one leaves DisposeRequest
// able to reach only the type request, since the earlier handle is overwritten without an abort.
void WebService::GetClassesTypes(Callback<Models::ClassesTypesList> onSuccess) {
    if (WebAPI* api = Api()) wwwRequest_ = api->GetClassesTypes(std::move(onSuccess));
}

// Does nothing before the first class request or once the last one is done. The sign-in has its
// own handle, tokenRequest_, and is not affected.
void WebService::DisposeRequest() {
    if (wwwRequest_ && !wwwRequest_->IsDone()) wwwRequest_->Abort();
}

// The handle is not kept, so DisposeRequest cannot cancel this request.
void WebService::GetKids(Callback<Models::ClassData> onSuccess, RequestCallback onError) {
    if (WebAPI* api = Api()) api->GetKids(std::move(onSuccess), std::move(onError));
}

void WebService::GetApprovalUsers(Callback<Models::Approvers> onSuccess) {
    if (WebAPI* api = Api()) api->GetApprovalUsers(std::move(onSuccess));
}

// Both ids are plain ints, so swapping them still compiles: the resource comes first, the approver
// second.
void WebService::SubmitForAproval(int resourceId, int approverUserId, Action onSuccess, RequestCallback onError) {
    if (WebAPI* api = Api()) api->SubmitForAproval(resourceId, approverUserId, std::move(onSuccess), std::move(onError));
}

// The message is handed on as it is, for every status and also when empty.
void WebService::ChangeResourceApprovalStatus(ApprovalStatus status, int resourceId, const std::string& message,
                                              Action onSuccess, RequestCallback onError) {
    if (WebAPI* api = Api()) {
        api->ChangeResourceApprovalStatus(status, resourceId, message, std::move(onSuccess), std::move(onError));
    }
}

void WebService::CreateGame(const GameData& data, Callback<Models::GameReturnData> onSuccess,
                            RequestCallback onError) {
    if (WebAPI* api = Api()) api->CreateGame(data, std::move(onSuccess), std::move(onError));
}

// Creating and editing share GameData and GameReturnData; the resource id is what sets an edit
// apart.
void WebService::EditGame(int resourceId, const GameData& data, Callback<Models::GameReturnData> onSuccess,
                          RequestCallback onError) {
    if (WebAPI* api = Api()) api->EditGame(resourceId, data, std::move(onSuccess), std::move(onError));
}

void WebService::CreateQuestion(int resourceId, const QuestionData& question, Action onSuccess,
                                RequestCallback onError) {
    if (WebAPI* api = Api()) api->CreateQuestion(resourceId, question, std::move(onSuccess), std::move(onError));
}

// Expects the question's own id, while CreateQuestion takes a resource id. Both are ints, so the
// compiler does not catch a mix-up.
void WebService::EditQuestion(int questionId, const QuestionData& question, Action onSuccess,
                              RequestCallback onError) {
    if (WebAPI* api = Api()) api->EditQuestion(questionId, question, std::move(onSuccess), std::move(onError));
}

void WebService::DeleteQuestion(int questionId, Action onSuccess, RequestCallback onError) {
    if (WebAPI* api = Api()) api->DeleteQuestion(questionId, std::move(onSuccess), std::move(onError));
}

void WebService::GetGraphicsBankCategories(Callback<Models::GraphicsBankCategoryListData> onSuccess) {
    if (WebAPI* api = Api()) api->GetGraphicsBankCategories(std::move(onSuccess));
}

// Keyword and category are both strings, so their order matters. Neither is checked here, and
// empty ones reach the client too.
void WebService::SearchGraphicsBank(const std::string& keyword, const std::string& categoryId,
                                    Callback<Models::GraphicsBankListData> onSuccess) {
    if (WebAPI* api = Api()) api->SearchGraphicsBank(keyword, categoryId, std::move(onSuccess));
}

void WebService::GetGradeSubjects(Callback<Models::GradeSubjectsList> onSuccess) {
    if (WebAPI* api = Api()) api->GetGradeSubjects(std::move(onSuccess));
}

// The id is not checked here, so zero or a negative number is passed on as well.
void WebService::GetResourcesGrades(int gameId, Callback<Models::ResourcesGradeList> onSuccess) {
    if (WebAPI* api = Api()) api->GetResourcesGrades(gameId, std::move(onSuccess));
}

}  // namespace ZeltorKorvo::Web
