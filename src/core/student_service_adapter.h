#pragma once

#include "src/data/i_student_service.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

// Students and grades from the hub's web layer.
class StudentServiceAdapter : public IStudentService {
public:
    // `api` may be null (a registry built without the hub): nothing is then asked.
    explicit StudentServiceAdapter(ZeltorKorvo::Web::WebAPI* api) : webAPI(api) {}

    void CreateStudent(const ZeltorKorvo::Web::CreateStudentData& studentData,
                       std::function<void(const std::optional<ZeltorKorvo::Models::CreatedStudent>&)> onComplete,
                       std::function<void(const ErrorInfo&)> OnFail) override;
    void GetGradesIDs(std::function<void(const ZeltorKorvo::Models::GradeSubjectsList2&)> grades,
                      std::function<void(const ErrorInfo&)> OnFail) override;

    ZeltorKorvo::Web::WebAPI* webAPI;
};
