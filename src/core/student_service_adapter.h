#pragma once

#include "src/data/i_student_service.h"

// Students and grades from the hub's web layer.
class StudentServiceAdapter : public IStudentService {
public:
    void CreateStudent(const ZeltorKorvo::Web::CreateStudentData& studentData,
                       std::function<void(const std::optional<ZeltorKorvo::Models::CreatedStudent>&)> onComplete,
                       std::function<void(const ErrorInfo&)> OnFail) override;
    void GetGradesIDs(std::function<void(const ZeltorKorvo::Models::GradeSubjectsList2&)> grades,
                      std::function<void(const ErrorInfo&)> OnFail) override;
};
