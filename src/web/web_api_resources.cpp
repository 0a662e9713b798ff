// Resource, score and reflection endpoints of WebAPI.

#include "src/web/web_api_templates.h"
#include "engine/json/record_io.h"

namespace ZeltorKorvo::Web {

namespace {

std::string Id(int value) { return std::to_string(value); }

}  // namespace

void WebAPI::GetResources(const PostData& filter, Callback<Models::ResourceList> onSuccess, RequestCallback onError) {
    PostRecord<Models::ResourceList>("api/get_resources/", filter, std::move(onSuccess), std::move(onError));
}

void WebAPI::GetResource(int resourceId, Callback<Models::Resource> onSuccess, RequestCallback onError) {
    GetRecord<Models::Resource>("api/resources_info/" + Id(resourceId) + "/", std::move(onSuccess),
                                std::move(onError));
}

// Asks the same path as GetResource but hands over the reply text unparsed. Malformed JSON is
// therefore not refused here, and the caller must cope with it.
void WebAPI::GetResourceJson(int resourceId, TextCallback onSuccess, RequestCallback onError) {
    Request(
        "api/resources_info/" + Id(resourceId) + "/", std::nullopt, CreateRequestHeader(),
        [onSuccess = std::move(onSuccess)](engine::net::WebRequest& request) {
            if (onSuccess) onSuccess(request.Text());
        },
        std::move(onError));
}

void WebAPI::GetGamesToReview(const PostData& filter, Callback<Models::ResourceList> onSuccess,
                              RequestCallback onError) {
    // The caller's filter is const, so the additions go into a copy. A filter without "game" gets
    // the selected app's name, or "" when no hook is set, which widens the search to every game.
    PostData form = filter;
    // A caller's own "game" stays ("" asks for every game).
    if (!form.HasField("game")) form.AddField("game", hooks.selectedAppName ? hooks.selectedAppName() : std::string());
    // Unlike "game", these two are added without looking for a caller's own value, so a filter
    // should not bring them.
    form.AddField("type", "game");
    form.AddField("draft", "true");
    PostRecord<Models::ResourceList>("api/search_approval/", form, std::move(onSuccess), std::move(onError));
}

void WebAPI::PostHighFive(int resourceId, Action onSuccess, RequestCallback onError) {
    PostData form;
    // The form asks for a flip and names no wanted state, so sending it again asks for another
    // flip, not for the same result.
    form.AddField("hi5", "toggle");
    PostForm("api/hifive/" + Id(resourceId) + "/", form, std::move(onSuccess), std::move(onError));
}

void WebAPI::PostScore(const PostData& scoreForm, Action onSuccess, RequestCallback onError) {
    // The played resource is looked up at the time of the call; if another one is played before
    // the reply comes, this score still goes to the first.
    PostScore(PlayedResourceId(), scoreForm, std::move(onSuccess), std::move(onError));
}

void WebAPI::PostScore(int resourceId, const PostData& scoreForm, Action onSuccess, RequestCallback onError) {
    PostForm("api/scores/" + Id(resourceId) + "/", scoreForm, std::move(onSuccess), std::move(onError));
}

void WebAPI::GetScores(Callback<Models::ScoreResult> onSuccess, RequestCallback onError) {
    // As in CreateGame, the parse step is built apart so that the reply is logged before it is
    // read.
    RequestCallback parse = detail::ParsedStep<Models::ScoreResult>(std::move(onSuccess), nullptr);
    Request(
        "api/scores/" + Id(PlayedResourceId()) + "/", std::nullopt, CreateRequestHeader(),
        [parse = std::move(parse)](engine::net::WebRequest& request) {
            WebLog::Labeled("Got scores: ", request.Url(), request.Text());
            parse(request);
        },
        std::move(onError));
}

void WebAPI::PostReflection(const std::string& text, int resourceId, Action onSuccess, RequestCallback onError) {
    PostData form;
    form.AddField("reflection", text);
    PostForm("api/new_reflections/" + Id(resourceId) + "/", form, std::move(onSuccess), std::move(onError));
}

// Gives the caller a result even for a reply that cannot be read: the optional is then empty, and
// the failure road is not taken. onError is left for requests that fail, so the caller must test
// the optional.
void WebAPI::GetReflection(int resourceId, Callback<std::optional<std::vector<Models::Reflection>>> onSuccess,
                           RequestCallback onError) {
    Request(
        "api/reflections/" + Id(resourceId) + "/", std::nullopt, CreateRequestHeader(),
        [onSuccess = std::move(onSuccess)](engine::net::WebRequest& request) {
            if (!onSuccess) return;
            std::optional<std::vector<Models::Reflection>> comments;
            const std::optional<engine::json::Json> json = engine::json::Parse(request.Text());
            // Each check guards the next, and comments stays nullopt if one fails. Text that is
            // not JSON stops here, as does a top-level array; {"resource": null} stops at the
            // inner check.
            if (json && json->is_object()) {
                const auto resource = json->find("resource");
                if (resource != json->end() && resource->is_object()) {
                    if (auto record = engine::json::FromJson<Models::ReflectionResources>(*json)) {
                        // The record is a local about to go away, so its comments can be moved out
                        // instead of copied.
                        comments = std::move(record->resource.comments);
                    }
                }
            }
            onSuccess(comments);
        },
        std::move(onError));
}

void WebAPI::GetReflectionV2(int resourceId, int classId, Callback<Models::ReflectionsData> onSuccess,
                             RequestCallback onError) {
    // Chosen before the request is made, because onError is moved into Request below and the
    // success step needs an error callback of its own. The generic callback is copied as it is
    // now; replacing it later does not affect this request.
    RequestCallback errorPath = onError ? onError : genericErrorCallback;
    // Resource 40 and class 6 ask for "api/v2/resources_reflections/40/6", with no slash at the
    // end.
    Request(
        "api/v2/resources_reflections/" + Id(resourceId) + "/" + Id(classId), std::nullopt, CreateRequestHeader(),
        [onSuccess = std::move(onSuccess), errorPath](engine::net::WebRequest& request) {
            std::optional<Models::ReflectionsData> data = Models::ReflectionsData::Create(request.Text());
            if (!data) {
                WebLog::Warning("The reply of " + request.Url() + " has no \"comment\" object");
                // A reply without the expected object goes straight to the error callback, not
                // through WebAPI::Refuse as in ParsedStep.
                if (errorPath) errorPath(request);
                return;
            }
            if (onSuccess) onSuccess(*data);
        },
        std::move(onError));
}

void WebAPI::PostScoreV2(int cid, int score, Action onSuccess, RequestCallback onError) {
    PostData form;
    // The path carries no id, so the form alone says what the score belongs to.
    form.AddField("cid", Id(cid));
    form.AddField("score", Id(score));
    PostForm("api/v2/resource_reflections_score/", form, std::move(onSuccess), std::move(onError));
}

}  // namespace ZeltorKorvo::Web
