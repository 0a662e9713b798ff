#pragma once

#include <functional>

#include "src/data/catalogue_records.h"
#include "src/data/class_requests.h"

struct ErrorInfo;

// Students of a teacher's or parent's class rooms. Results arrive on a later frame.
class IStudentService {
public:
    virtual ~IStudentService() = default;
    virtual void CreateStudent(const ZeltorKorvo::Web::CreateStudentData& studentData, std::function<void()> onComplete,
                               std::function<void(const ErrorInfo&)> OnFail) = 0;
    // The service's grade list.
    virtual void GetGradesIDs(std::function<void(const ZeltorKorvo::Models::GradeSubjectsList2&)> grades,
                              std::function<void(const ErrorInfo&)> OnFail) = 0;
};
