#pragma once

#include <functional>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/data/screen_resource.h"
#include "src/resources/screens/resource_screen_services.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class InputField;
class RectTransform;
class Text;
}  // namespace engine::ui

// The screen UI's reflections of one resource: the list of what users wrote and a box
// to write a new one.
class ReflectionsPopup : public engine::Component {
public:
    explicit ReflectionsPopup(ZeltorKorvoGames::UI::Screens::ResourceScreenServices services)
        : services_(std::move(services)) {}
    const ZeltorKorvoGames::UI::Screens::ResourceScreenServices& services() const { return services_; }

    static constexpr float kHideSeconds = 0.3f;

    // Run after a reflection was sent.
    std::function<void()> onComplete;
    // Inactive row template (a ZeltorKorvo::UI::ReflectionItem).
    engine::Ref<engine::GameObject> reflectionItemPrefab;
    engine::Ref<engine::ui::RectTransform> content;
    engine::Ref<engine::ui::InputField> inputField;
    engine::Ref<engine::ui::Text> placeholder;
    engine::Ref<engine::ui::Text> title;
    // Send, which a guest is not offered (nor the box), and the line that tells a guest
    // to log in or sign up in the box's place.
    engine::Ref<engine::GameObject> submitButton;
    engine::Ref<engine::ui::Text> guestNote;
    ZeltorKorvoGames::Core::Resource resource;

    // Shows the popup; a guest sees the list and the sign-up note instead of the box.
    void Open();
    void ResetFields();
    void SetResource(const ZeltorKorvoGames::Core::Resource& shown);
    void OnSubmit();
    void OnCancel() { Close(); }
    void Close();
    // Rows shown.
    int RowCount() const;

private:
    void Deactivate();
    bool UserIsGuest() const;
    // Counts the lists asked for, so that a late reply for an earlier resource is dropped.
    int request_ = 0;

    ZeltorKorvoGames::UI::Screens::ResourceScreenServices services_;
};
