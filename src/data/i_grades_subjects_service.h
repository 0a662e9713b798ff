#pragma once

#include <functional>

#include "src/data/catalogue_records.h"

struct ErrorInfo;

// The grades with their subjects; online from the service (kept on the device for
// offline use), offline from the kept copy.
class IGradesSubjectsService {
public:
    virtual ~IGradesSubjectsService() = default;
    virtual void GetGradeSubjects(std::function<void(const ZeltorKorvo::Models::GradeSubjectsList&)> onComplete,
                                  std::function<void(const ErrorInfo&)> onFail) = 0;
};
