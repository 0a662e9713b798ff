#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "src/classroom/screens/i_create_student_screen_view.h"
#include "src/data/i_student_service.h"

struct ErrorInfo;

namespace ZeltorKorvoGames::UI::Screens {

// Checks and sends a new student of a class room.
class CreateStudentScreenPresenter {
public:
    std::string firstName;
    std::string lastName;
    // The chosen grade id.
    std::int32_t studentType = 0;
    std::int32_t classID = 0;
    // A parent adds an own child, who belongs to no class room (class 0).
    bool forParent = false;
    std::shared_ptr<IStudentService> studentService;
    // The name rule of the sign-up forms; set by the menu scene. Without one any text
    // that is not blank passes.
    static inline std::function<bool(const std::string&)> nameRule;
    ICreateStudentScreenView* view = nullptr;
    ZeltorKorvo::Models::GradeSubjectsList2 gradeSubjectsList;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    void Open();
    void OnFillGradesIDsCompleted(const ZeltorKorvo::Models::GradeSubjectsList2& grades);
    void OnCreateStudent(ZeltorKorvo::Web::CreateStudentData data);
    void OnComplete(const std::optional<ZeltorKorvo::Models::CreatedStudent>& account);
    // The English name of the grade, "" when it is not listed.
    std::string GetStudentType(int gradeId) const;
    void OnFail(const ErrorInfo& error);

    // Leading and trailing blanks dropped; a name of blanks only does not pass.
    static bool ValidName(const std::string& name);
};

}  // namespace ZeltorKorvoGames::UI::Screens
