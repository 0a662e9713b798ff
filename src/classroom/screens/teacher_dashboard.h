#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "src/classroom/screens/classroom_services.h"
#include "src/classroom/screens/i_manage_classes_screen_view.h"
#include "src/classroom/screens/manage_classes_screen_presenter.h"
#include "src/ui/forced_reload_screen.h"
#include "src/ui/zeltor_screen.h"

namespace engine {
class GameObject;
class Transform;
}
namespace engine::ui {
class ScrollRect;
class Button;
}

namespace ZeltorKorvoGames::UI::Screens {

class ClassroomItem;

// The teacher's home screen: one row per class room, leading to its details, to a new
// class room, to a new resource, to the resource list for assigning, and to sign-out.
// The list is drawn from the cache at once; it is fetched again on a forced reload or
// when the list is pulled down past its top and let go.
class TeacherDashboard : public ZeltorScreen,
                         public IManageClassesScreenView,
                         public ZeltorKorvo::UI::ForcedReloadScreen {
public:
    explicit TeacherDashboard(ClassroomServices services) : services_(std::move(services)) {}
    const ClassroomServices& services() const { return services_; }

    // How far (in content units) the list must be pulled before a release reloads it.
    static constexpr float kPullThreshold = 870.0f;

    engine::Ref<engine::Transform> classroomListParent;
    // Makes one row under the parent; set by the scene builder.
    std::function<ClassroomItem*(engine::Transform* parent)> classroomItemPrefab;
    bool isForceReload = false;
    engine::Ref<engine::ui::ScrollRect> scrollView;
    engine::Ref<engine::GameObject> reloadText;
    // Shown only when the menu has a create-resource screen.
    engine::Ref<engine::GameObject> createResourceButton;

    ~TeacherDashboard() override;
    void Initialize() override;
    void Open() override;
    void ResetScreen() override;
    void Update() override;
    // Leaving closes the spinner of a reload under way; its reply still fills the cache.
    void Close() override;

    void ShowCreateNewClassesScreen() override;
    void ShowResourceListScreen() override;
    void RefreshList(const std::vector<std::shared_ptr<ClassInfo>>& list) override;
    void ShowClassDetail(std::shared_ptr<ClassInfo> record) override;
    void ShowError(const std::string& message) override;
    void ShowSpinner() override;
    void HideSpinner() override;
    void ForceReload(bool willReload) override { isForceReload = willReload; }
    void RefreshCounts(const std::shared_ptr<ClassInfo>& record, bool failed) override;

    void OnCreateClassroom();
    void OnSelectClassroom(std::shared_ptr<ClassInfo> record);
    void OnCreateNewResource();
    void NavigateBack();
    void OnLogoutButtonClicked();

    ManageClassesScreenPresenter& presenter() { return presenter_; }

private:
    void DestroyRows();

    ManageClassesScreenPresenter presenter_;

    ClassroomServices services_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
