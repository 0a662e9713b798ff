/*
 * Translates the screen UI's class room requests into web API calls and the replies into the UI's
 * own types. Creating a class and counting its assignments each chain two requests, the second
 * sent from the first one's reply. The reply handlers capture the pointers and callbacks they need
 * instead of the adapter, so they do not depend on it still existing, though the web client,
 * store, user and windows they use must. Without a web client the requests return silently and no
 * callback runs.
 */
#include "src/core/manage_classroom_service_adapter.h"

#include <memory>

#include "engine/core/log.h"
#include "src/core/error_report.h"
#include "src/core/hub_windows.h"
#include "src/core/localization_manger.h"
#include "src/data/class_info.h"
#include "src/data/class_requests.h"
#include "src/data/error_info.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/data/resource_report.h"
#include "src/data/screen_user.h"
#include "src/data/spark_report.h"
#include "src/web/web_api.h"


std::string ManageClassroomServiceAdapter::GetZeltorLibLanguage() {
    return store_ != nullptr ? store_->Language() : "en";
}

void ManageClassroomServiceAdapter::GetClassesTypes(
    std::function<void(const ZeltorKorvo::Models::ClassesTypesList&)> successCallback) {
    if (auto* api = webAPI_) {
        (void)api->GetClassesTypes([successCallback = std::move(successCallback)](const auto& types) {
            if (successCallback) successCallback(types);
        });
    }
}

void ManageClassroomServiceAdapter::CreateClassroom(const ClassroomData& classroom, std::function<void(int)> onComplete,
                                                    std::function<void(const ErrorInfo&)> onError) {
    auto* api = webAPI_;
    if (api == nullptr) return;
    ZeltorKorvo::Web::CreateClassData data;
    data.className = classroom.name;
    data.description = classroom.description;
    data.classTypeId = classroom.type;
    data.icon = classroom.classIcon;
    // Only the values copied into data are sent; the new class's id comes back in the reply and is
    // needed to tie it to a school.
    api->CreateClass(
        data,
        [api, store = store_, signedIn = user_, onComplete, onError](int classId) {
            // Runs before the tie to the school is requested, so a caller can get onComplete and
            // later onError for the same class room. The class exists in that case.
            if (onComplete) onComplete(classId);
            // Read when the reply arrives, not when the class was requested. Without user data the
            // id sent is 0, and without a store so is the school.
            const int user = signedIn != nullptr && signedIn->HasData() ? signedIn->ID() : 0;
            const int school = store != nullptr ? store->GetSchoolID() : 0;
            (void)api->RelateClassWithSchoolRequest(user, school, classId, [onError](engine::net::WebRequest& www) {
                // Success of this second request is not reported to the caller; only a failure is,
                // with its own log line.
                engine::Log::Error("The new class room could not be tied to the school: " + www.Error());
                if (onError) onError(ErrorInfo::FromWWW(www));
            });
        },
        ZeltorLibAdapter::ReportTo(onError));
}

void ManageClassroomServiceAdapter::GetClassesList(std::function<void(const std::vector<ClassInfo>&)> onComplete,
                                                   std::function<void(const ErrorInfo&)> onFail) {
    auto* api = webAPI_;
    if (api == nullptr) return;
    (void)api->GetClasses(
        [onComplete = std::move(onComplete)](const ZeltorKorvo::Models::ClassListData& list) {
            // Built afresh for each reply and passed by reference, so a callback that wants the
            // list later must copy it.
            std::vector<ClassInfo> classes;
            for (const auto& c : list.classes) {
                ClassInfo info;
                info.className = c.name;
                info.classID = c.id;
                info.students = c.students;
                info.imageURL = c.icon;
                classes.push_back(std::move(info));
            }
            if (onComplete) onComplete(classes);
        },
        ZeltorLibAdapter::ReportTo(std::move(onFail)));
}

void ManageClassroomServiceAdapter::LoadClassDetail(int classId, std::function<void(const ClassInfo&)>,
                                                    std::function<void(const ErrorInfo&)> onFail) {
    engine::Log::Error("ManageClassroomServiceAdapter.LoadClassDetail: not offered by the service (class " +
                       std::to_string(classId) + ")");
    // Answers at once with a failure, before this method returns, and the completion callback is
    // left unnamed because it is never called.
    if (onFail) onFail(ErrorInfo{"not implemented", "The service offers no class detail"});
}

void ManageClassroomServiceAdapter::GetClassroomAssignmentData(
    int classId, std::function<void(const ClassroomAssignmentData&)> onComplete,
    std::function<void(const ErrorInfo&)> onFail) {
    auto* api = webAPI_;
    if (api == nullptr) return;
    // Shared by both reply handlers, since this method has returned long before the second reply
    // fills in the rest.
    auto record = std::make_shared<ClassroomAssignmentData>();
    api->GetTeachersAssignmentsSparks(
        classId, 5,
        [api, classId, record, onComplete, onFail](const ZeltorKorvo::Models::SimplifiedSparkData& sparks) {
            // Signed out meanwhile: the second request would go without a token.
            if (api->loginData.access_token.empty()) return;
            // The counts are the sizes of the returned lists: three sparks and then two resources
            // give sparks 3 and assignments 2.
            record->sparks = static_cast<std::int32_t>(sparks.items.size());
            // Asked only after the sparks arrived, so a failure of either request calls onFail and
            // the caller never receives a half-filled record.
            api->GetTeachersAssignmentsResource(
                classId, 5,
                [classId, record, onComplete](const ZeltorKorvo::Models::SimplifiedResourceData& resources) {
                    record->assignments = static_cast<std::int32_t>(resources.resourcesList.size());
                    record->classID = classId;
                    // Reached only when both replies have come in, which is when all three fields
                    // are set.
                    if (onComplete) onComplete(*record);
                },
                ZeltorLibAdapter::ReportTo(onFail));
        },
        ZeltorLibAdapter::ReportTo(onFail));
}

void ManageClassroomServiceAdapter::LoadKids(
    std::function<void(const std::vector<ZeltorKorvo::Models::KidData>&)> onComplete) {
    auto* api = webAPI_;
    if (api == nullptr) return;
    (void)api->GetKids(
        [onComplete = std::move(onComplete)](const ZeltorKorvo::Models::ClassData& data) {
            // Passes on the students of the returned class data, so an empty list still calls
            // onComplete.
            if (onComplete) onComplete(data.students);
        },
        [windows = windows_](engine::net::WebRequest&) {
            // The caller has no failure callback here, so the user is told by a popup and
            // onComplete is not called. The text is looked up at that moment, in the language then
            // current.
            if (windows != nullptr) windows->ShowErrorPopup(LocalizationManger::Localize("kids_fail_load"));
        });
}
