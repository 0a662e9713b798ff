// Authoring, graphics-bank, grade and subject endpoints of WebAPI.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/routine/wait.h"
#include "engine/text/percent_encoding.h"
#include "src/data/owner_only_file.h"
#include "src/web/web_api_templates.h"
#include "engine/json/record_io.h"

namespace ZeltorKorvo::Web {

namespace {

// Ids join paths without encoding: decimal digits and a minus sign need none.
std::string Id(int value) { return std::to_string(value); }

// The grades and subjects kept by the last list the service sent; nullopt without a
// readable copy.
std::optional<Models::GradeSubjectsList> StoredGradeSubjects(const std::string& file) {
    const std::optional<std::string> text = OwnerOnlyFile::Read(file);
    if (!text) return std::nullopt;
    return engine::json::FromJson<Models::GradeSubjectsList>(*text);
}

// Waits for a request to end and runs `answer` when it ended without a reply. The
// request's failure step does not run when the failure finds the service gone, so the
// watch is what sees that case.
engine::Routine AnswerWithoutReply(RequestHandle request, std::function<bool()> answer) {
    while (!request->IsDone()) co_await engine::Wait::Frame();
    // The result is dropped: false means that no stored copy could be read, and then this routine
    // calls nobody.
    if (WebAPI::EndedWithoutReply(*request)) (void)answer();
}

}  // namespace

void WebAPI::CreateGame(const GameData& data, Callback<Models::GameReturnData> onSuccess, RequestCallback onError) {
    // The parse step is built apart, not through PostRecord, so that the reply can be logged
    // before it is read. The null wrap key has the reply parsed as it came.
    RequestCallback parse = detail::ParsedStep<Models::GameReturnData>(std::move(onSuccess), nullptr);
    Request(
        "api/create_resource/", data.GetPostData(), CreateRequestHeader(),
        [parse = std::move(parse)](engine::net::WebRequest& request) {
            // Logged before the parse, so a reply that cannot be read is in the log too.
            WebLog::Labeled("Game created: ", request.Url(), request.Text());
            parse(request);
        },
        std::move(onError));
}

void WebAPI::EditGame(int resourceId, const GameData& data, Callback<Models::GameReturnData> onSuccess,
                      RequestCallback onError) {
    PostRecord<Models::GameReturnData>("api/edit_resource/" + Id(resourceId) + "/", data.GetPostData(),
                                       std::move(onSuccess), std::move(onError));
}

void WebAPI::CreateQuestion(int resourceId, const QuestionData& question, Action onSuccess, RequestCallback onError) {
    const std::string path = "api/create_question/" + Id(resourceId) + "/";
    // The body's format follows the question: without correct answers it goes as a form, with at
    // least one as JSON. For resource 12 and two correct answers, JSON is posted to
    // "api/create_question/12/".
    if (question.correctAnswers.empty()) {
        PostForm(path, question.GetData(), std::move(onSuccess), std::move(onError));
    } else {
        RequestJson(path, question.GetJSONData(), CreateRequestHeader(), detail::PlainStep(std::move(onSuccess)),
                    std::move(onError));
    }
}

void WebAPI::EditQuestion(int questionId, const QuestionData& question, Action onSuccess, RequestCallback onError) {
    const std::string path = "api/edit_question/" + Id(questionId) + "/";
    // The parsed record is thrown away, but the parse still matters: a reply that is not a
    // GameReturnData goes to WebAPI::Refuse and onSuccess does not run.
    RequestCallback step = detail::ParsedStep<Models::GameReturnData>(
        [onSuccess = std::move(onSuccess)](const Models::GameReturnData&) {
            if (onSuccess) onSuccess();
        },
        nullptr);
    // The same choice of format as in CreateQuestion. Both branches may move the callbacks because
    // just one of them runs.
    if (question.correctAnswers.empty()) {
        Request(path, question.GetData(), CreateRequestHeader(), std::move(step), std::move(onError));
    } else {
        RequestJson(path, question.GetJSONData(), CreateRequestHeader(), std::move(step), std::move(onError));
    }
}

void WebAPI::DeleteQuestion(int questionId, Action onSuccess, RequestCallback onError) {
    PostData form;
    // The id goes both in the form and in the path, which ends without a slash here, unlike the
    // path of DeleteResource.
    form.AddField("question_id", Id(questionId));
    PostForm("api/delete_question/" + Id(questionId), form, std::move(onSuccess), std::move(onError));
}

void WebAPI::DeleteResource(int resourceId, Action onSuccess, RequestCallback onError) {
    PostData form;
    // The form calls the resource's id "game_id"; the path carries the same number.
    form.AddField("game_id", Id(resourceId));
    PostForm("api/delete_resource/" + Id(resourceId) + "/", form, std::move(onSuccess), std::move(onError));
}

void WebAPI::GetGraphicsBankCategories(Callback<Models::GraphicsBankCategoryListData> onSuccess,
                                       RequestCallback onError) {
    // Encoding keeps a language code with "&" or "=" in it from adding fields to the query. The
    // last argument is the wrap key that ParsedStep hands to ParseReply.
    GetRecord<Models::GraphicsBankCategoryListData>("api/graphics_bank_categories/?lang=" + engine::text::PercentEncoding::EncodeFormComponent(Language()),
                                                    std::move(onSuccess), std::move(onError), "CategoryList");
}

RequestHandle WebAPI::SearchGraphicsBank(const std::string& keyword, const std::string& categoryId,
                                         Callback<Models::GraphicsBankListData> onSuccess, RequestCallback onError) {
    PostData form;
    form.AddField("keyword", keyword);
    form.AddField("category_id", categoryId);
    return PostRecord<Models::GraphicsBankListData>("api/graphics_bank/", form, std::move(onSuccess),
                                                    std::move(onError));
}

void WebAPI::GetGradeSubjects(Callback<Models::GradeSubjectsList> onSuccess, RequestCallback onError) {
    // A hook that is set decides alone, and forceOffline is then not looked at here. Without a
    // hook, forceOffline is tested first, so a forced-offline app skips the reachability check.
    const bool online = hooks.isOnline ? hooks.isOnline() : (!forceOffline && !CheckIsOffline());
    const std::string file = GradeSubjectsFilePath();
    if (!online) {
        // This answer comes before GetGradeSubjects returns, unlike one that waits for the
        // service, so a caller must have its state ready before the call.
        if (std::optional<Models::GradeSubjectsList> stored = StoredGradeSubjects(file)) {
            if (onSuccess) onSuccess(*stored);
            return;
        }
        WebLog::Warning("Offline and no readable grades and subjects in " + file);
        // No request is started on this path, so the fallback to the generic callback has to be
        // chosen here.
        const RequestCallback& errorPath = onError ? onError : genericErrorCallback;
        if (errorPath) {
            // A request that was never sent gives the error callback an object to read, with the
            // file as its URL and no reply text. It is a local, so the callback must not keep a
            // reference to it.
            engine::net::WebRequest unsent("GET", "file://" + file, "", "");
            errorPath(unsent);
        }
        return;
    }
    const std::string folder = std::filesystem::path(file).parent_path().string();
    // A missing folder costs just the offline copy: the request below is still made.
    if (!OwnerOnlyFile::EnsureFolder(folder)) WebLog::Warning("The grades and subjects will not be kept offline");
    // A service that does not answer (stopped, or out of reach while the device has a
    // network) leaves the stored copy as the list to author with, as when offline: a
    // resource made then is kept on the device for a later upload. The copy answers once
    // per request, whichever of the request's own failure step and the watch below sees
    // the missing reply first.
    auto answered = std::make_shared<bool>(false);
    // True means that the caller has its list, from this call or an earlier one; false means that
    // there is no copy to give. onSuccess is copied here and again into the success step, since
    // either may have to call it.
    const auto answerFromCopy = [file, onSuccess, answered] {
        if (*answered) return true;
        std::optional<Models::GradeSubjectsList> stored = StoredGradeSubjects(file);
        // The flag stays false here, so the failure step can still go on to onError.
        if (!stored) return false;
        *answered = true;
        WebLog::Info("No reply with the grades and subjects; the stored copy answers");
        // The flag is already set at this point, so whatever the callback sets off cannot make the
        // copy answer a second time.
        if (onSuccess) onSuccess(*stored);
        return true;
    };
    RequestHandle request = GetRecord<Models::GradeSubjectsList>(
        "api/grades_subjects/?lang=" + engine::text::PercentEncoding::EncodeFormComponent(Language()),
        [file, onSuccess, answered](const Models::GradeSubjectsList& list) {
            // The parsed list is written out again rather than the raw reply, so the file has the
            // shape that StoredGradeSubjects reads back without a wrap key. It is written before
            // onSuccess runs, and a failed write does not hold the list back.
            if (!OwnerOnlyFile::Write(file, engine::json::ToJsonText(list))) {
                WebLog::Warning("The grades and subjects were not kept offline");
            }
            *answered = true;
            if (onSuccess) onSuccess(list);
        },
        [answerFromCopy, answered, onError = std::move(onError)](engine::net::WebRequest& failed) {
            // The watch may have answered from the copy already; reporting a failure as well would
            // give the caller two outcomes for one request.
            if (*answered) return;
            // The order matters: the copy is tried only when no reply came. A failure that did
            // bring a reply goes to onError even if a readable copy exists.
            if (EndedWithoutReply(failed) && answerFromCopy()) return;
            if (onError) onError(failed);
        },
        "GradeSubjectList");
    // The watch shares the flag with both steps through answerFromCopy, so it does no harm after a
    // normal end. Without a handle there is nothing to wait for.
    if (request) StartRoutine(AnswerWithoutReply(request, answerFromCopy));
}

void WebAPI::GetGrades(Callback<Models::GradeSubjectsList2> onSuccess, RequestCallback onError) {
    Request(
        "api/grades/", std::nullopt, CreateRequestHeader(),
        [onSuccess = std::move(onSuccess)](engine::net::WebRequest& request) {
            // The reply is wrapped by hand so that the log shows the same text that is parsed;
            // ParseReply therefore gets no wrap key.
            const std::string wrapped = WrapReply(request.Text(), "GradeSubjectList");
            WebLog::Labeled("Response text: ", request.Url(), wrapped);
            std::optional<Models::GradeSubjectsList2> list = ParseReply<Models::GradeSubjectsList2>(wrapped);
            // Refuse takes the failure road, and the return keeps onSuccess from running with an
            // empty optional.
            if (!list) return WebAPI::Refuse(request, "a list of grades");
            if (onSuccess) onSuccess(*list);
        },
        std::move(onError));
}

void WebAPI::GetResourcesGrades(int gameId, Callback<Models::ResourcesGradeList> onSuccess, RequestCallback onError) {
    // Any code other than exactly "en", an empty one included, becomes "2". As just these two
    // values can reach the query, no encoding is needed.
    const std::string languageId = Language() == "en" ? "1" : "2";
    RequestCallback parse = detail::ParsedStep<Models::ResourcesGradeList>(std::move(onSuccess), nullptr);
    // The status is fixed. Game 5 in English asks for
    // "api/v2/get_resources_grades?game_id=5&status_id=4&language_id=1".
    Request(
        "api/v2/get_resources_grades?game_id=" + Id(gameId) + "&status_id=4&language_id=" + languageId, std::nullopt,
        CreateRequestHeader(),
        [parse = std::move(parse)](engine::net::WebRequest& request) {
            WebLog::Labeled("", request.Url(), request.Text());
            parse(request);
        },
        std::move(onError));
}

}  // namespace ZeltorKorvo::Web
