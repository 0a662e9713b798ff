/*
 * Forwards student creation and the grade list to the web layer, moving the callbacks along and
 * passing the failure one through ReportTo. The adapter keeps nothing of a request itself. Without
 * a web layer the call returns at once and neither callback runs.
 */
#include "src/core/student_service_adapter.h"

#include "src/core/error_report.h"
#include "src/web/web_api.h"

using ZeltorLibAdapter::ReportTo;

void StudentServiceAdapter::CreateStudent(const ZeltorKorvo::Web::CreateStudentData& studentData,
                                          std::function<void(const std::optional<ZeltorKorvo::Models::CreatedStudent>&)> onComplete,
                                          std::function<void(const ErrorInfo&)> OnFail) {
    if (auto* api = webAPI) api->CreateStudent(studentData, std::move(onComplete), ReportTo(std::move(OnFail)));
}

void StudentServiceAdapter::GetGradesIDs(std::function<void(const ZeltorKorvo::Models::GradeSubjectsList2&)> grades,
                                         std::function<void(const ErrorInfo&)> OnFail) {
    // The success callback goes on unwrapped, so it receives the web layer's grade list as it is.
    if (auto* api = webAPI) api->GetGrades(std::move(grades), ReportTo(std::move(OnFail)));
}
