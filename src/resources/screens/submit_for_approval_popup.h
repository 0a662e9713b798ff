#pragma once

#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/resources/screens/resource_screen_services.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Dropdown;
class Text;
}  // namespace engine::ui

namespace ZeltorKorvoGames::UI::Popups {

// Sends a resource for approval: a student picks one of their parents or teachers, a
// teacher or parent sends their own resource to the administrators' review.
class SubmitForApprovalPopup : public engine::Component {
public:
    explicit SubmitForApprovalPopup(ZeltorKorvoGames::UI::Screens::ResourceScreenServices services)
        : services_(std::move(services)) {}
    const ZeltorKorvoGames::UI::Screens::ResourceScreenServices& services() const { return services_; }

    static constexpr float kHideSeconds = 0.3f;

    engine::Ref<engine::ui::Dropdown> dropdown;
    engine::Ref<engine::ui::Text> submitToText;
    engine::Ref<engine::ui::Text> submitToAdminText;
    engine::Ref<engine::ui::Button> submitButton;
    engine::Ref<engine::GameObject> normalFields;
    int resourceId = 0;

    void OpenWithResourceId(int id);
    void OnSubmit();
    void OnCancel() { Close(); }
    void Close();

private:
    void Deactivate();
    bool student_ = false;
    // Counts the openings, so that a late approver list for an earlier one is dropped.
    int opening_ = 0;

    ZeltorKorvoGames::UI::Screens::ResourceScreenServices services_;
};

}  // namespace ZeltorKorvoGames::UI::Popups
