#include "src/ui/back_navigation.h"

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/input_field.h"
#include "src/ui/back_handler.h"

namespace ZeltorKorvo::UI {

namespace {

// Active handlers in drawing order: the later one is drawn over the earlier.
std::vector<BackHandler*> ActiveHandlers() {
    std::vector<BackHandler*> out;
    std::vector<engine::Scene*> scenes{engine::SceneManager::GetPersistentScene(), engine::SceneManager::GetActiveScene()};
    for (engine::Scene* scene : scenes) {
        if (scene == nullptr) continue;
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            for (engine::Component* c : root->GetComponentsInChildren<engine::Component>(false)) {
                auto* handler = dynamic_cast<BackHandler*>(c);
                if (handler != nullptr && c->isActiveAndEnabled()) out.push_back(handler);
            }
        }
    }
    return out;
}

// The event system sends Return to the selected control when a click could reach it; a
// button, toggle or dropdown then acted on it (a text field leaves it to the form).
bool SelectedControlTookReturn() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    engine::GameObject* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    if (selected == nullptr || selected->GetComponent<engine::ui::InputField>() != nullptr) return false;
    auto* control = selected->GetComponent<engine::ui::Selectable>();
    return dynamic_cast<engine::ui::ISubmitHandler*>(control) != nullptr && control->isActiveAndEnabled() &&
           control->IsInteractable() && engine::ui::GraphicRaycaster::Reaches(selected);
}

}  // namespace

void BackNavigation::LateUpdate() {
    using engine::input::Input;
    using engine::input::KeyCode;
    const int frame = engine::Time::frameCount();
    // An open dropdown list took the key.
    if (engine::ui::Dropdown::keysTakenFrame() == frame) return;
    if (Input::GetKeyDown(KeyCode::Escape) && engine::ui::InputField::escapeTakenFrame() != frame) GoBack();
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        if (engine::ui::InputField::returnTakenFrame() == frame || engine::ui::InputField::submitHandledFrame() == frame ||
            SelectedControlTookReturn()) {
            return;
        }
        Submit();
    }
}

bool BackNavigation::GoBack() {
    const std::vector<BackHandler*> handlers = ActiveHandlers();
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        if ((*it)->GoBack()) return true;
        if ((*it)->IsModal()) return false;
    }
    return false;
}

bool BackNavigation::Submit() {
    const std::vector<BackHandler*> handlers = ActiveHandlers();
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        if ((*it)->Submit()) return true;
        if ((*it)->IsModal()) return false;
    }
    return false;
}

BackHandler* BackNavigation::TopMost() {
    const std::vector<BackHandler*> handlers = ActiveHandlers();
    return handlers.empty() ? nullptr : handlers.back();
}

bool BackNavigation::Press(engine::ui::Button* button) {
    if (button == nullptr || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    button->onClick.Invoke();
    return true;
}

bool BackNavigation::PressNamed(engine::GameObject* root, std::initializer_list<const char*> names) {
    if (root == nullptr) return false;
    const std::vector<engine::ui::Button*> buttons = root->GetComponentsInChildren<engine::ui::Button>(false);
    for (const char* name : names) {
        for (engine::ui::Button* button : buttons) {
            if (button->gameObject()->name == name && Press(button)) return true;
        }
    }
    return false;
}

}  // namespace ZeltorKorvo::UI
