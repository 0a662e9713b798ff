#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/text/date_time.h"
#include "src/classroom/screens/classroom_services.h"
#include "src/core/app_settings.h"
#include "src/data/class_info.h"
#include "src/data/game_id.h"
#include "src/data/screen_resource.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Dropdown;
class InputField;
class Text;
}

namespace engine::anim {
class Animator;
}

namespace ZeltorKorvoGames::UI::Widgets {
class DatePickerPopup;
class GamesIconsAsset;
}

namespace ZeltorKorvoGames::UI::Popups {

class SelectableStudentItem;

// Gives work to the students of a class: one resource (resource mode) or a spark, a task
// to make a game of a chosen type (spark mode), with a message and a due date. The class
// and the game are read from their dropdowns when the assign button is pressed; a new
// class lists its own students. Success opens the class's assigned resources or sparks
// and leaves the confirmation up until it is dismissed.
class AssignResourcePopup : public engine::Component {
public:
    explicit AssignResourcePopup(Screens::ClassroomServices services) : services_(std::move(services)) {}
    const Screens::ClassroomServices& services() const { return services_; }

    engine::Ref<engine::ui::InputField> titleField;
    engine::Ref<engine::Transform> studentsListParent;
    std::function<SelectableStudentItem*(engine::Transform* parent)> studentRowPrefab;
    engine::Ref<engine::ui::Dropdown> classDropdown;
    engine::Ref<engine::ui::Dropdown> gamesDropdown;
    // The game icon set: each game of the games list shows its icon.
    std::shared_ptr<const Widgets::GamesIconsAsset> gameIcons;
    engine::Ref<engine::ui::Text> dateText;
    // The due-date picker; DatePicker opens it on the current due date.
    engine::Ref<Widgets::DatePickerPopup> datePicker;
    // Plays "screen_exit_anim" when the popup closes.
    engine::Ref<engine::anim::Animator> animator;
    engine::Ref<engine::ui::InputField> assignmentMessage;
    engine::Ref<engine::ui::Text> selectedStudentsCount;
    engine::Ref<engine::ui::Text> title;
    // Shown in spark mode only.
    engine::Ref<engine::GameObject> titleGroup;

    bool isAssignSparkPopup = false;
    std::function<void(const std::string&, const engine::text::DateTime&)> OnAssignedToMyself;
    // The class id behind each class entry; rebuilt at each opening.
    std::vector<int> classIDs;
    UI::Screens::GameID gameID = UI::Screens::GameID::noGame;
    engine::text::DateTime assignmentDate;
    int resourceID = 0;
    // The classes of the last class list; rebuilt at each opening.
    std::vector<ClassInfo> allClassInfo;

    int currentClassID() const { return currentClassID_; }

    // Keeps the count of chosen students up to date.
    void Update() override { UpdateSelectedStudentsCount(); }
    void OpenAssignPopup();
    void SetResource(const Core::Resource& resource);
    // Resource mode on one resource: opens, then locks the popup to the resource.
    void OpenForResource(const Core::Resource& resource);
    void OnAssignButtonPressed();
    // Empties the inputs and clears the rows at once; the popup switches off after its
    // exit animation (kCloseSeconds).
    void Close();
    static constexpr float kCloseSeconds = 0.5f;
    // The animator's state of the open popup.
    static constexpr const char* kShownState = "screen_shown";
    // Opens the date picker; the date chosen there becomes the due date.
    void DatePicker();
    void SelectALlStudents(bool all);
    void OnClaseChanged(int classIndex);
    void UpdateSelectedStudentsCount();
    void RefreshStudentslList(const std::vector<ClassInfo>& classes);
    // Moves the due date by whole days.
    void ShiftDate(int days);
    void OnEarlierDate() { ShiftDate(-1); }
    void OnLaterDate() { ShiftDate(1); }

    // The games a spark can be made for, in the games dropdown's order after "noGame".
    static const std::vector<UI::Screens::GameID>& SparkGames();
    // The service's assignment type of a game; none for a game it has no type for.
    static std::optional<AssignmentGame> GetAssignmentGameIDFromGameId(UI::Screens::GameID game);

private:
    void FillClasses(const std::vector<ClassInfo>& classes);
    void FillGames();
    void ShowDate();
    void SwitchOff();
    bool Refuse(const std::string& message);
    void OnAssigned(bool spark, int classIndex);

    int currentClassID_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

public:
    ~AssignResourcePopup() override;

    Screens::ClassroomServices services_;
};

}  // namespace ZeltorKorvoGames::UI::Popups
