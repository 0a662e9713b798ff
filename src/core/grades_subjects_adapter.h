#pragma once

#include "src/data/i_grades_subjects_service.h"

// The grades with their subjects from the hub's web layer (its offline copy when offline).
class GradesSubjectsAdapter : public IGradesSubjectsService {
public:
    void GetGradeSubjects(std::function<void(const ZeltorKorvo::Models::GradeSubjectsList&)> onComplete,
                          std::function<void(const ErrorInfo&)> onFail) override;
};
