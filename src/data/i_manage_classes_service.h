#pragma once

#include <functional>
#include <string>
#include <vector>

#include "src/data/classroom_records.h"

struct ErrorInfo;
struct ClassInfo;
struct ClassroomData;
struct ClassroomAssignmentData;

// Class rooms of a teacher or parent. The implementation is stateless, so a screen may
// make its own. Results arrive on a later frame; an operation without a failure callback
// leaves failures to the web layer's general handling.
class IManageClassesService {
public:
    virtual ~IManageClassesService() = default;
    // The hub's current language code.
    virtual std::string GetZeltorLibLanguage() = 0;
    virtual void GetClassesTypes(std::function<void(const ZeltorKorvo::Models::ClassesTypesList&)> successCallback) = 0;
    // onComplete gets the new class room's id; it runs before the class is tied to the
    // user's school.
    virtual void CreateClassroom(const ClassroomData& classroomData, std::function<void(int)> onComplete,
                                 std::function<void(const ErrorInfo&)> onError) = 0;
    // In the service's order.
    virtual void GetClassesList(std::function<void(const std::vector<ClassInfo>&)> onComplete,
                                std::function<void(const ErrorInfo&)> onFail) = 0;
    // Not offered by the service; implementations report it as a failure.
    virtual void LoadClassDetail(int classId, std::function<void(const ClassInfo&)> onComplete,
                                 std::function<void(const ErrorInfo&)> onFail) = 0;
    // The numbers of sparks and of resources assigned to the class room.
    virtual void GetClassroomAssignmentData(int classId, std::function<void(const ClassroomAssignmentData&)> onComplete,
                                            std::function<void(const ErrorInfo&)> onFail) = 0;
    // The parent's children; a failure shows its own message and skips onComplete.
    virtual void LoadKids(std::function<void(const std::vector<ZeltorKorvo::Models::KidData>&)> onComplete) = 0;
};
