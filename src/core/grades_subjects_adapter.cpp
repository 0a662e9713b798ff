/*
 * Forwards the request for grades and subjects to the web API, wrapping the failure callback;
 * without an API neither callback runs.
 */
#include "src/core/grades_subjects_adapter.h"

#include "src/core/error_report.h"
#include "src/web/web_api.h"

void GradesSubjectsAdapter::GetGradeSubjects(std::function<void(const ZeltorKorvo::Models::GradeSubjectsList&)> onComplete,
                                             std::function<void(const ErrorInfo&)> onFail) {
    if (auto* api = webAPI) {
        api->GetGradeSubjects(std::move(onComplete), ZeltorLibAdapter::ReportTo(std::move(onFail)));
    }
}
