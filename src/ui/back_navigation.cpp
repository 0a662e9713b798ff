/*
 * Routes Escape, Enter and Tab to whatever is in front. LateUpdate first drops keys that a control
 * has already used in this frame, then passes the rest on. Escape and Enter walk the active
 * handlers from front to back until one acts or a modal one stops the walk; Tab moves the
 * selection inside the front handler, and only if that is modal. The handlers are gathered afresh
 * for each key, so windows and popups need not register or sign off.
 */
#include "src/ui/back_navigation.h"

#include <algorithm>
#include <cmath>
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
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "src/ui/back_handler.h"

namespace ZeltorKorvo::UI {

namespace {

// Active handlers in drawing order: the later one is drawn over the earlier.
std::vector<BackHandler*> ActiveHandlers() {
    std::vector<BackHandler*> out;
    // The order sets the priority: handlers of the active scene come after those of the persistent
    // scene and so count as being in front of them.
    std::vector<engine::Scene*> scenes{engine::SceneManager::GetPersistentScene(), engine::SceneManager::GetActiveScene()};
    for (engine::Scene* scene : scenes) {
        if (scene == nullptr) continue;
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            for (engine::Component* c : root->GetComponentsInChildren<engine::Component>(false)) {
                // BackHandler is not a Component, so only a dynamic cast finds the components that
                // are both. The search skips inactive objects, and the next test also drops
                // disabled components on active ones.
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
    // A missing control makes the cast give null, so this first test also guards the calls on
    // control after it.
    return dynamic_cast<engine::ui::ISubmitHandler*>(control) != nullptr && control->isActiveAndEnabled() &&
           control->IsInteractable() && engine::ui::GraphicRaycaster::Reaches(selected);
}

// The controls below `root` that a click could reach, in reading order.
std::vector<engine::ui::Selectable*> ReachableControls(engine::GameObject* root) {
    struct Entry {
        engine::ui::Selectable* control;
        engine::Vector3 topLeft;
    };
    std::vector<Entry> entries;
    for (engine::ui::Selectable* s : engine::ui::Selectable::allSelectables()) {
        // The raycast comes last, so it is made only for controls that have passed the other
        // tests.
        if (!s->isActiveAndEnabled() || !s->IsInteractable() || s->navigation.mode == engine::ui::Navigation::Mode::None ||
            !s->transform()->IsChildOf(root->transform()) || !engine::ui::GraphicRaycaster::Reaches(s->gameObject())) {
            continue;
        }
        auto* rt = engine::ui::RectTransform::Cast(s->transform());
        // Corner 1 is the top left one; a control without a RectTransform is placed by its
        // position instead.
        entries.push_back({s, rt != nullptr ? rt->WorldCorners()[1] : s->transform()->position()});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (std::fabs(a.topLeft.y - b.topLeft.y) > 1.0f) return a.topLeft.y > b.topLeft.y;
        return a.topLeft.x < b.topLeft.x;
    });
    std::vector<engine::ui::Selectable*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.control);
    return out;
}

}  // namespace

void BackNavigation::LateUpdate() {
    using engine::input::Input;
    using engine::input::KeyCode;
    // Controls note the frame in which they used a key; a note equal to this frame means the key
    // is already spent.
    const int frame = engine::Time::frameCount();
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    // Taken out before the next line overwrites it with the current selection.
    engine::GameObject* before = selectedBefore_.Get();
    selectedBefore_ = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    if (Input::GetKeyDown(KeyCode::Tab) && engine::ui::InputField::tabTakenFrame() != frame) {
        const bool backwards = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
        if (TabInsideTopMost(before, backwards)) {
            // The move changed the selection after it was recorded above. Without this second
            // reading, a Tab in the next frame would start from the old control again.
            selectedBefore_ = events != nullptr ? events->currentSelectedGameObject() : nullptr;
        }
    }
    // An open dropdown list took the key.
    if (engine::ui::Dropdown::keysTakenFrame() == frame) return;
    if (Input::GetKeyDown(KeyCode::Escape) && engine::ui::InputField::escapeTakenFrame() != frame) GoBack();
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        // Without these tests one press could act twice, once on the selected control or field and
        // once on the default button.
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
        // Asked before IsModal, so a modal popup gets its chance to close. The walk ends as soon
        // as a handler acts, which also means that the remaining pointers are not used after an
        // action that may have destroyed their objects.
        if ((*it)->GoBack()) return true;
        if ((*it)->IsModal()) return false;
    }
    return false;
}

bool BackNavigation::Submit() {
    const std::vector<BackHandler*> handlers = ActiveHandlers();
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        if ((*it)->Submit()) return true;
        // A popup with no default button in front of a form ends the walk here, so Enter does not
        // send the form behind it.
        if ((*it)->IsModal()) return false;
    }
    return false;
}

bool BackNavigation::TabInsideTopMost(engine::GameObject* from, bool backwards) {
    BackHandler* top = TopMost();
    auto* component = dynamic_cast<engine::Component*>(top);
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    // With a handler in front that is not modal, Tab is left to the scene's own handling.
    if (top == nullptr || !top->IsModal() || component == nullptr || events == nullptr) return false;
    const std::vector<engine::ui::Selectable*> controls = ReachableControls(component->gameObject());
    if (controls.empty()) return false;
    const auto at = std::find_if(controls.begin(), controls.end(),
                                 [from](engine::ui::Selectable* s) { return s->gameObject() == from; });
    const std::size_t n = controls.size();
    // The starting point when from is null or not among the controls: the first one, or the last
    // when going backwards.
    std::size_t next = backwards ? n - 1 : 0;
    if (at != controls.end()) {
        const auto i = static_cast<std::size_t>(at - controls.begin());
        // Adding n first keeps the unsigned index from dropping below zero: of three controls,
        // index 0 backwards gives (0 + 3 - 1) % 3 = 2, and index 2 forwards gives 0. A single
        // control leads back to itself.
        next = backwards ? (i + n - 1) % n : (i + 1) % n;
    }
    engine::ui::Selectable* target = controls[next];
    // The target may be selected already, as when it is the only control; it is then not selected
    // again, but an input field is still activated below.
    if (events->currentSelectedGameObject() != target->gameObject()) events->SetSelectedGameObject(target->gameObject());
    if (auto* field = dynamic_cast<engine::ui::InputField*>(target)) field->ActivateInputField();
    return true;
}

BackHandler* BackNavigation::TopMost() {
    const std::vector<BackHandler*> handlers = ActiveHandlers();
    return handlers.empty() ? nullptr : handlers.back();
}

bool BackNavigation::Press(engine::ui::Button* button) {
    if (button == nullptr || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    // Calls the click listeners directly, without a pointer event. The true that follows says that
    // they were called, not what they achieved.
    button->onClick.Invoke();
    return true;
}

bool BackNavigation::PressNamed(engine::GameObject* root, std::initializer_list<const char*> names) {
    if (root == nullptr) return false;
    const std::vector<engine::ui::Button*> buttons = root->GetComponentsInChildren<engine::ui::Button>(false);
    // Names form the outer loop so that their order outranks the order of the buttons: with
    // "Close" before "Back", a pressable Close wins even if Back is found first. A button that
    // cannot be pressed does not end the search.
    for (const char* name : names) {
        for (engine::ui::Button* button : buttons) {
            if (button->gameObject()->name == name && Press(button)) return true;
        }
    }
    return false;
}

}  // namespace ZeltorKorvo::UI
