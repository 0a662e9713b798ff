#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/ui/popup.h"

namespace ZeltorKorvo {
class User;
namespace UI {
struct UIDatabase;
}
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::Web {
class ResourceService;
class WebService;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvo::Panels {

// Lists the reflections of one resource and posts a new one. Opened through
// PopupManager::AddPopup and then SetResource; hidden by its own buttons. The scene
// builder binds onSubmitButtonClick to OnSubmitButtonClicked and onCancelButtonClick to
// OnCancelButtonClicked. The success action (AddSuccessCallback) runs after a post the
// service accepted, and stays until an opener stores another.
class ReflectionsPopup : public Popup {
public:
    engine::Ref<engine::ui::Button> submitButton;
    engine::Signal<> onSubmitButtonClick;
    engine::Ref<engine::ui::Button> cancelButton;
    engine::Signal<> onCancelButtonClick;
    // An inactive row kept by the scene, carrying a UI::ReflectionItem.
    engine::Ref<engine::GameObject> reflectionItemPrefab;
    engine::Ref<engine::ui::InputField> reflectionText;
    engine::Ref<engine::ui::Text> headerText;
    engine::Ref<engine::Transform> content;
    // Set by the builder; null in a scene made without the app (nothing is fetched or
    // posted, the player is no guest).
    Web::WebService* webService = nullptr;
    Models::Resource resource;
    Web::ResourceService* resourceService = nullptr;
    ZeltorKorvo::User* user = nullptr;
    // The scene's windows and popups as the app has them (its guest notice).
    std::function<std::shared_ptr<UI::UIDatabase>()> sceneDatabase;

    void Initialize() override;
    void AddEventListeners() override;
    void AssignAssets() override;
    void OnEnable() override;

    // Fetches the resource's reflections; only the reply of the latest call adds rows.
    void SetResource(const Models::Resource& shown);
    void OnSubmitButtonClicked();
    void OnCancelButtonClicked();
    void ResetUI();
    void OnGetReflectionsCallback(const std::optional<std::vector<Models::Reflection>>& list);
    void OnPostReflectionCallback();

private:
    void SetPlaceholder(const std::string& key);
    int fetch_ = 0;
};

}  // namespace ZeltorKorvo::Panels
