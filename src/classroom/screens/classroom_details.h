#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "src/classroom/screens/class_detail_screen_presenter.h"
#include "src/classroom/screens/classroom_details_data.h"
#include "src/classroom/screens/classroom_services.h"
#include "src/classroom/screens/i_class_detail_screen_view.h"
#include "src/ui/zeltor_screen.h"

namespace engine {
class GameObject;
class Transform;
}
namespace engine::ui {
class Button;
class Text;
}
class IPersistance;
namespace ZeltorKorvoGames::UI::Popups {
class AssignResourcePopup;
}

namespace ZeltorKorvoGames::UI::Screens {

class KidWorkPanel;
class StudentItem;

// One class room: its name, the numbers of sparks and assigned resources, and a row per
// student. A parent sees the own children as "My Kids", without the teacher's actions.
// The state is kept in the screen history under "ClassroomDetails" while the teacher is
// on a screen opened from here.
class ClassroomDetails : public ZeltorScreen, public IClassDetailScreenView {
public:
    explicit ClassroomDetails(ClassroomServices services) : services_(std::move(services)) {}
    const ClassroomServices& services() const { return services_; }

    engine::Ref<engine::Transform> studentsListParent;
    std::function<StudentItem*(engine::Transform* parent)> studentItemPrefab;
    engine::Ref<engine::ui::Text> classroomName;
    engine::Ref<engine::ui::Text> sparksCount;
    engine::Ref<engine::GameObject> sparkLoading;
    engine::Ref<engine::ui::Text> assignedResourcesCount;
    engine::Ref<engine::GameObject> assignmentLoading;
    // Shared with the dashboard's row, so the counts loaded here show there too.
    std::shared_ptr<ClassInfo> classData;
    engine::Ref<Popups::AssignResourcePopup> assignPopup;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> sparkMenu;
    // A parent's way out: "My Kids" is the parent's first screen, with nothing behind it.
    engine::Ref<engine::GameObject> logoutButton;
    engine::Ref<engine::ui::Button> viewAssignedResourcesButton;
    // The buttons that need a class room; off while none is shown.
    std::vector<engine::Ref<engine::ui::Button>> classActions;
    std::shared_ptr<ClassroomDetailsData> classCacheData;
    // A parent's tap on a child opens the child's games waiting for approval here.
    engine::Ref<KidWorkPanel> kidWork;
    bool needRefresh = true;

    ~ClassroomDetails() override;
    void Initialize() override;
    void Open() override;
    void ResetScreen() override;
    // Leaving closes the spinner of the counts still under way.
    void Close() override;

    void ShowManageClassroomScreen() override;
    void ShowAddStudentScreen(int classID) override;
    void RefreshStudentslList(const std::vector<ZeltorKorvo::Models::KidData>& list) override;
    void ShowResourceListPopup(std::function<void()> onRefreshResource) override;
    void ShowAssignedResources() override;
    void ShowParentResourceList() override;

    void OnAddStudent() { ShowAddStudentScreen(classData ? classData->classID : 0); }
    void OnAssignResourceButton();
    void OnAssignSpark();
    void ShowAssignedSpark();
    void OnLogoutButtonClicked();
    // A parent's child: the games the child sent for the parent's approval.
    void OpenKidWork(int studentID, const std::string& name);

    ClassDetailScreenPresenter& presenter() { return presenter_; }

private:
    void Refresh();
    void RequestCounts(bool withSpinner);
    void OnCountsComplete(const ClassroomAssignmentData& data);
    void OnCountsFail();
    void SaveScreenData();
    void ShowCounts(bool shown);
    void SetClassActions(bool enabled);
    void ShowAssignedResourcesButton(bool shown);
    void OpenAssigned(bool spark);
    bool IsParent() const;
    // The name the bar shows: a parent's own children are "My Kids" in the user's language.
    std::string ShownClassName() const;

    ClassDetailScreenPresenter presenter_;
    std::shared_ptr<IPersistance> persistance_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<bool> spinner_;

    ClassroomServices services_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
