/*
 * Turns test actions such as clicks, drags, typing and key presses into input events and runs
 * harness frames so the UI reacts to them. The higher calls are built from the lower ones: Click
 * finds an object, takes its centre and goes through ClickAt to PointerDown and PointerUp, which
 * queue events on the shared input driver and then step. An event has to be queued before the step
 * that is meant to deliver it.
 */
#include "engine/testing/ui_driver.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/player_input.h"
#include "engine/testing/harness.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

UiDriver::UiDriver(Harness& harness) : harness_(harness) { input::PlayerInput::Install(input_); }

void UiDriver::Step() { harness_.StepFrame(); }

void UiDriver::EnsureEventSystem() {
    if (ui::EventSystem::current()) return;
    GameObject* go = GameObject::Create("EventSystem");
    if (go) go->AddComponent<ui::EventSystem>();
}

GameObject* UiDriver::Find(const std::string& path) const {
    GameObject* go = GameObject::Find(path);
    // ADD_FAILURE marks the test as failed but lets it run on, so callers still have to handle the
    // null result.
    if (!go) ADD_FAILURE() << "UiDriver: no active object at \"" << path << "\"";
    return go;
}

Vector2 UiDriver::CenterOf(GameObject* object) const {
    if (!object) return Vector2::Zero();
    // Canvases are updated first so that the corners read below follow the current layout.
    ui::UiSystem::UpdateCanvases();
    auto* rt = dynamic_cast<ui::RectTransform*>(object->transform());
    if (!rt) {
        Vector3 p = object->transform()->position();
        return Vector2(p.x, p.y);
    }
    auto c = rt->WorldCorners();
    // The midpoint of a diagonal: corners (100, 50) and (300, 90) give (200, 70), and it holds for
    // a rotated rectangle too.
    Vector3 centre = (c[0] + c[2]) * 0.5f;
    return Vector2(centre.x, centre.y);
}

void UiDriver::PointerDown(const Vector2& p) {
    EnsureEventSystem();
    if (useTouch) {
        input_->TouchDown(0, p);
    } else {
        // The move is queued before the button, so the press lands at p and not at the pointer's
        // last place.
        input_->MouseMove(p);
        input_->MouseButtonDown(0);
    }
    Step();
}

void UiDriver::PointerMove(const Vector2& p) {
    if (useTouch) {
        input_->TouchMove(0, p);
    } else {
        input_->MouseMove(p);
    }
    Step();
}

void UiDriver::PointerUp(const Vector2& p) {
    if (useTouch) {
        input_->TouchUp(0, p);
    } else {
        input_->MouseMove(p);
        input_->MouseButtonUp(0);
    }
    Step();
}

void UiDriver::ClickAt(const Vector2& p) {
    PointerDown(p);
    PointerUp(p);
}

bool UiDriver::Click(const std::string& path) {
    GameObject* go = Find(path);
    if (!go) return false;
    ClickAt(CenterOf(go));
    return true;
}

void UiDriver::Drag(const Vector2& from, const Vector2& to, int steps) {
    if (steps < 1) steps = 1;
    PointerDown(from);
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps from x = 0 to x = 100 the moves land on 25, 50, 75 and 100, so the pointer
        // is already at the end before the release. The casts avoid an integer division that would
        // give 0 until the last step.
        PointerMove(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    PointerUp(to);
}

bool UiDriver::DragObject(const std::string& path, const Vector2& delta, int steps) {
    GameObject* go = Find(path);
    if (!go) return false;
    Vector2 from = CenterOf(go);
    Drag(from, from + delta, steps);
    return true;
}

void UiDriver::Scroll(const Vector2& p, const Vector2& delta) {
    EnsureEventSystem();
    input_->MouseMove(p);
    input_->MouseScroll(delta);
    Step();
}

bool UiDriver::Type(const std::string& path, const std::string& text, bool endEdit) {
    GameObject* go = Find(path);
    if (!go) return false;
    auto* field = go->GetComponent<ui::InputField>();
    if (!field) {
        ADD_FAILURE() << "UiDriver: \"" << path << "\" has no InputField";
        return false;
    }
    EnsureEventSystem();
    field->ActivateInputField();
    input_->TypeText(text);
    Step();
    // Editing ends only after the frame that delivers the queued text.
    if (endEdit) field->DeactivateInputField();
    return true;
}

void UiDriver::PressKey(input::KeyCode key) {
    input_->KeyDown(key);
    Step();
    input_->KeyUp(key);
    Step();
}

void UiDriver::SetAcceleration(const Vector3& g) { input_->SetAcceleration(g); }

}  // namespace engine::testing
