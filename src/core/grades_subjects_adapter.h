#pragma once

#include "src/data/i_grades_subjects_service.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

// The grades with their subjects from the hub's web layer (its offline copy when offline).
class GradesSubjectsAdapter : public IGradesSubjectsService {
public:
    // `api` may be null (a registry built without the hub): nothing is then asked.
    explicit GradesSubjectsAdapter(ZeltorKorvo::Web::WebAPI* api) : webAPI(api) {}

    void GetGradeSubjects(std::function<void(const ZeltorKorvo::Models::GradeSubjectsList&)> onComplete,
                          std::function<void(const ErrorInfo&)> onFail) override;

    ZeltorKorvo::Web::WebAPI* webAPI;
};
