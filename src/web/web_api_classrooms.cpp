// Class-room, student, assignment and approval endpoints of WebAPI.

#include "engine/text/percent_encoding.h"
#include "src/data/json_util.h"
#include "src/web/web_api_templates.h"

namespace ZeltorKorvo::Web {

namespace {

std::string Id(int value) { return std::to_string(value); }

// The assignment forms' date: "yyyy/MM/dd" with the invariant separator.
std::string AssignmentDate(const engine::text::DateTime& date) { return date.Format("yyyy/MM/dd"); }

// Builds the success step shared by the two teacher reports: parse the reply, then condense it to
// the simplified form the caller wants. The steps come as plain function pointers, so a new report
// type needs a matching pair of static functions. The full report lives just for the call; the
// caller receives the condensed one.
template <class Report, class Simplified>
RequestCallback ReportStep(Callback<Simplified> onSuccess, std::optional<Report> (*parse)(std::string_view),
                           Simplified (*condense)(const Report&)) {
    return [onSuccess = std::move(onSuccess), parse, condense](engine::net::WebRequest& request) {
        std::optional<Report> report = parse(request.Text());
        // An unreadable report takes the failure road, so condense is not handed an empty
        // optional.
        if (!report) return WebAPI::Refuse(request, "a readable report");
        if (onSuccess) onSuccess(condense(*report));
    };
}

}  // namespace

RequestHandle WebAPI::GetClasses(Callback<Models::ClassListData> onSuccess, RequestCallback onError) {
    return GetRecord<Models::ClassListData>("api/classes/", std::move(onSuccess), std::move(onError));
}

void WebAPI::CreateClass(const CreateClassData& data, Callback<int> onSuccess, RequestCallback onError) {
    // The whole reply must parse as the record, though just the new class's id is passed on: a
    // reply whose class has id 31 ends in onSuccess(31).
    PostRecord<Models::ClassRreceivedDataList>(
        "api/classes/", data.GetData(),
        [onSuccess = std::move(onSuccess)](const Models::ClassRreceivedDataList& reply) {
            if (onSuccess) onSuccess(reply.Class.id);
        },
        std::move(onError));
}

RequestHandle WebAPI::GetClassesTypes(Callback<Models::ClassesTypesList> onSuccess, RequestCallback onError) {
    // The stored language code is outside input: it is encoded before it joins the path.
    const std::string lang = engine::text::PercentEncoding::EncodeFormComponent(Language());
    // "classes" is the wrap key that goes with the reply text to ParseReply.
    return GetRecord<Models::ClassesTypesList>("api/classestypes/?lang=" + lang, std::move(onSuccess), std::move(onError),
                                               "classes");
}

RequestHandle WebAPI::GetKids(Callback<Models::ClassData> onSuccess, RequestCallback onError) {
    return GetRecord<Models::ClassData>("api/students/", std::move(onSuccess), std::move(onError));
}

void WebAPI::CreateStudent(const CreateStudentData& data, Callback<std::optional<Models::CreatedStudent>> onSuccess,
                           RequestCallback onError) {
    RequestJson(
        "api/v2/create_student/", data.GetJSONData(), CreateRequestHeader(),
        [onSuccess = std::move(onSuccess)](engine::net::WebRequest& request) {
            // No Refuse here: the result is handed on as it is, and onSuccess runs even when it
            // holds no student. The caller must test the optional before using it.
            if (onSuccess) onSuccess(Models::CreatedStudent::FromReply(request.Text()));
        },
        std::move(onError));
}

RequestHandle WebAPI::AssignResource(const AssignData& data, Action onSuccess, RequestCallback onError) {
    PostData form;
    form.AddField("resourceID", Id(data.resourceID));
    form.AddField("message", data.message);
    // The date goes through AssignmentDate here and in AssignSpark, which keeps the format the
    // same for both forms sent to this endpoint.
    form.AddField("date", AssignmentDate(data.date));
    form.AddField("students", data.kidsIDs);
    // Zero or a negative id means no class, and the field is then left out instead of being sent
    // as "0".
    if (data.classID > 0) form.AddField("class_id", Id(data.classID));
    return PostForm("api/v2/assign_resources/", form, std::move(onSuccess), std::move(onError));
}

// Posts to the same endpoint as AssignResource but with other fields: a type and a title in place
// of a resource and students. The class id is sent whatever its value, so the caller must supply a
// real one.
void WebAPI::AssignSpark(const AssignSparkData& data, Action onSuccess, RequestCallback onError) {
    PostData form;
    form.AddField("assignment_type", Id(data.assignmentGameID));
    form.AddField("class_id", Id(data.classID));
    form.AddField("message", data.message);
    form.AddField("date", AssignmentDate(data.dueDate));
    form.AddField("assignment_title", data.title);
    Request(
        "api/v2/assign_resources/", form, CreateRequestHeader(),
        [onSuccess = std::move(onSuccess)](engine::net::WebRequest& request) {
            WebLog::Labeled("Data received: ", request.Url(), request.Text());
            // The reply is logged but not parsed, so its content has no say in whether onSuccess
            // runs.
            if (onSuccess) onSuccess();
        },
        std::move(onError));
}

// There are no callbacks to pass: the reply is just logged and the failure step is empty, so the
// caller learns of neither.
void WebAPI::AssignResources() {
    // The form of fixed values is built as the old popup did, but the request carries no body.
    PostData form;
    form.AddField("resourceID", "1");
    form.AddField("students", "1");
    form.AddField("message", "Assigned from the app");
    form.AddField("date", AssignmentDate(engine::text::DateTime::Now()));
    Request(
        "api/v2/assign_resources/", std::nullopt, CreateRequestHeader(),
        [](engine::net::WebRequest& request) {
            WebLog::Labeled("Data received: ", request.Url(), request.Text());
        },
        [](engine::net::WebRequest&) {});
}

void WebAPI::GetAssignmentsSparks(int gameId, Callback<Models::AssignmentListV2> onSuccess, RequestCallback onError) {
    // The id is sent as "game_type", and the flag is the capitalised word "False". An id of 3
    // gives "api/v2/assignment_list/?game_type=3&completed=False".
    GetRecord<Models::AssignmentListV2>("api/v2/assignment_list/?game_type=" + Id(gameId) + "&completed=False",
                                        std::move(onSuccess), std::move(onError));
}

void WebAPI::GetTeachersAssignmentsSparks(int classId, int sparkType, Callback<Models::SimplifiedSparkData> onSuccess,
                                          RequestCallback onError) {
    // The middle path segment is a fixed 0. Class 8 with spark type 2 asks for
    // "api/v2/sparks_data/8/0/2"; both arguments are ints, so swapping them would compile and ask
    // for another report.
    Request("api/v2/sparks_data/" + Id(classId) + "/0/" + Id(sparkType), std::nullopt, CreateRequestHeader(),
            ReportStep<Models::SparkData, Models::SimplifiedSparkData>(std::move(onSuccess), &Models::SparkData::Parse,
                                                                       &Models::SimplifiedSparkData::Create),
            std::move(onError));
}

void WebAPI::GetTeachersAssignmentsResource(int classId, int sparkType,
                                            Callback<Models::SimplifiedResourceData> onSuccess,
                                            RequestCallback onError) {
    // The path has the same layout as for the sparks report, again with the fixed 0, but the reply
    // is read by the ResourceData pair of functions.
    Request("api/v2/exercise_data/" + Id(classId) + "/0/" + Id(sparkType), std::nullopt, CreateRequestHeader(),
            ReportStep<Models::ResourceData, Models::SimplifiedResourceData>(
                std::move(onSuccess), &Models::ResourceData::Parse, &Models::SimplifiedResourceData::Create),
            std::move(onError));
}

void WebAPI::CompleteAssignemnt(int resourceId, Action onSuccess, const std::string& reflectionText,
                                RequestCallback onError) {
    PostData form;
    // The field is sent even when the text is empty, so a completion without a reflection has the
    // same form as one with it.
    form.AddField("reflection_text1", reflectionText);
    PostForm("api/completed_assignment_notification/" + Id(resourceId), form, std::move(onSuccess),
             std::move(onError));
}

void WebAPI::CompleteAssignemntV2(int assignmentId, int resourceId, Action onSuccess, RequestCallback onError) {
    // Both values enter the map as strings, the flag as the word "True" and not as a boolean.
    const std::string json = Utils::JsonUtil::CreateJSONString(
        Utils::JsonUtil::Map{{"resource_id", Id(resourceId)}, {"completed", std::string("True")}});
    // The assignment's id goes in the path and the resource's in the body. Both are ints, so the
    // compiler will not notice a swap. The reply text is ignored.
    RequestPatch(
        "api/v2/complete_assignment/" + Id(assignmentId) + "/", json, CreateRequestHeader(),
        [onSuccess = std::move(onSuccess)](const std::string&) {
            if (onSuccess) onSuccess();
        },
        std::move(onError));
}

void WebAPI::SparksScore(int resourceId, int score, Action onSuccess, RequestCallback onError) {
    // The score is turned into text like the id. The key is "resourceID" here, while
    // CompleteAssignemntV2 uses "resource_id"; the two are not interchangeable.
    const std::string json = Utils::JsonUtil::CreateJSONString(
        Utils::JsonUtil::Map{{"resourceID", Id(resourceId)}, {"score", Id(score)}});
    RequestPut(
        "api/v2/sparks_score/", json, CreateRequestHeader(),
        [onSuccess = std::move(onSuccess)](const std::string&) {
            if (onSuccess) onSuccess();
        },
        std::move(onError));
}

void WebAPI::GetApprovalUsers(Callback<Models::Approvers> onSuccess, RequestCallback onError) {
    GetRecord<Models::Approvers>("api/get_approval_users/", std::move(onSuccess), std::move(onError));
}

void WebAPI::SubmitForAproval(int resourceId, int approverUserId, Action onSuccess, RequestCallback onError) {
    PostData form;
    // The resource to approve and the user asked to approve it travel in the form; the path holds
    // no id.
    form.AddField("resource_id", Id(resourceId));
    form.AddField("user_id", Id(approverUserId));
    PostForm("api/approval/", form, std::move(onSuccess), std::move(onError));
}

void WebAPI::ChangeResourceApprovalStatus(ApprovalStatus status, int resourceId, const std::string& message,
                                          Action onSuccess, RequestCallback onError) {
    PostData form;
    // The enumerator's number is what the service receives, so renumbering ApprovalStatus would
    // change the meaning of the request.
    form.AddField("status_id", Id(static_cast<int>(status)));
    form.AddField("message", message);
    // The language is fixed here and does not follow Language().
    form.AddField("lang", "en");
    PostForm("api/change_status_resource/" + Id(resourceId) + "/", form, std::move(onSuccess), std::move(onError));
}

}  // namespace ZeltorKorvo::Web
