#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/classroom/screens/i_create_classroom_screen_view.h"
#include "src/data/i_manage_classes_service.h"

class ILocalization;
struct ErrorInfo;

namespace ZeltorKorvoGames::UI::Screens {

// Checks and sends a new class room.
class CreateClassroomScreenPresenter {
public:
    std::string classname;
    std::int32_t classType = 0;
    std::string classDescription;
    std::vector<std::uint8_t> classIcon;
    std::shared_ptr<IManageClassesService> classroomService;
    std::shared_ptr<ILocalization> localization;
    ICreateClassroomScreenView* view = nullptr;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    void FillClassTypes(std::function<void(const ZeltorKorvo::Models::ClassesTypesList&)> callback);
    // Refuses an empty (or blank) name or description with its message; else sends.
    void OnCreateClassroom();
    void OnComplete(int createdClassID);
    void OnError(const ErrorInfo& error);

    static bool IsBlank(const std::string& text);
};

}  // namespace ZeltorKorvoGames::UI::Screens
