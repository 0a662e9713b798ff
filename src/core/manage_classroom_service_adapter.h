#pragma once

#include "src/data/i_manage_classes_service.h"

namespace ZeltorKorvo {
class HubWindows;
class Persistence;
class User;
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::Web {
class WebAPI;
}

// The screen UI's class rooms over the hub's web client: types, creation (tied to the
// user's school afterwards), the list, the assignment counts and a parent's children.
// Every failure reaches the caller with the request's texts; a class room that was made
// but could not be tied to the school is reported too.
class ManageClassroomServiceAdapter : public IManageClassesService {
public:
    // Each may be null (a menu built without the hub): without the web client nothing is
    // asked; `store` knows the language and the teacher's school, `user` signs the new class
    // room, `windows` shows a failure to load the children.
    ManageClassroomServiceAdapter(ZeltorKorvo::Web::WebAPI* webAPI, ZeltorKorvo::Persistence* store,
                                  const ZeltorKorvo::User* user, ZeltorKorvo::HubWindows* windows)
        : webAPI_(webAPI), store_(store), user_(user), windows_(windows) {}
    std::string GetZeltorLibLanguage() override;
    void GetClassesTypes(std::function<void(const ZeltorKorvo::Models::ClassesTypesList&)> successCallback) override;
    void CreateClassroom(const ClassroomData& classroomData, std::function<void(int)> onComplete,
                         std::function<void(const ErrorInfo&)> onError) override;
    void GetClassesList(std::function<void(const std::vector<ClassInfo>&)> onComplete,
                        std::function<void(const ErrorInfo&)> onFail) override;
    void LoadClassDetail(int classId, std::function<void(const ClassInfo&)> onComplete,
                         std::function<void(const ErrorInfo&)> onFail) override;
    void GetClassroomAssignmentData(int classId, std::function<void(const ClassroomAssignmentData&)> onComplete,
                                    std::function<void(const ErrorInfo&)> onFail) override;
    void LoadKids(std::function<void(const std::vector<ZeltorKorvo::Models::KidData>&)> onComplete) override;

private:
    ZeltorKorvo::Web::WebAPI* webAPI_;
    ZeltorKorvo::Persistence* store_;
    const ZeltorKorvo::User* user_;
    ZeltorKorvo::HubWindows* windows_;
};
