#pragma once

#include <functional>
#include <optional>

#include "src/data/catalogue_records.h"
#include "src/data/class_requests.h"
#include "src/data/created_student.h"

struct ErrorInfo;

// Students of a teacher's or parent's class rooms. Results arrive on a later frame.
class IStudentService {
public:
    virtual ~IStudentService() = default;
    // onComplete receives the new account when the service names it.
    virtual void CreateStudent(const ZeltorKorvo::Web::CreateStudentData& studentData,
                               std::function<void(const std::optional<ZeltorKorvo::Models::CreatedStudent>&)> onComplete,
                               std::function<void(const ErrorInfo&)> OnFail) = 0;
    // The service's grade list.
    virtual void GetGradesIDs(std::function<void(const ZeltorKorvo::Models::GradeSubjectsList2&)> grades,
                              std::function<void(const ErrorInfo&)> OnFail) = 0;
};
