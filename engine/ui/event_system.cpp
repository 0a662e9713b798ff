/*
 * Turns mouse and touch state into calls on UI objects and tracks the one selected object. Update
 * picks the input source, and ProcessMouse or ProcessTouches writes position, delta and hit result
 * into the PointerEventData record kept in pointers_ under the pointer's id. ProcessPress,
 * ProcessMove and ProcessDrag then work on that record in this order and leave in it what later
 * frames need: the pressed object, the drag object, the hovered chain and the click count. The
 * enabled systems share one list, whose last entry is the one that works.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_driver.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}
constexpr float kDoubleClickTime = 0.3f;
}  // namespace

GameObject* BaseEventData::selectedObject() const {
    return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
}

std::string ToString(InputButton button) {
    switch (button) {
        case InputButton::Left: return "Left";
        case InputButton::Right: return "Right";
        case InputButton::Middle: return "Middle";
    }
    return "InputButton(?)";
}
void PrintTo(InputButton button, std::ostream* os) { *os << ToString(button); }

EventSystem* EventSystem::current() {
    auto& v = Systems();
    return v.empty() ? nullptr : v.back();
}

void EventSystem::OnEnable() {
    auto& v = Systems();
    // Removing first keeps the list free of duplicates and puts a system enabled again at the end,
    // where current() finds it. With A and B enabled in that order, B works; when B is disabled, A
    // takes over.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    v.push_back(this);
}

void EventSystem::OnDisable() {
    auto& v = Systems();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // Pointers in flight are dropped (no events reach objects of a disabled system).
    pointers_.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
    // A handler that selects from inside OnSelect or OnDeselect would nest one change in another.
    // The guard comes before the equality test, so even selecting the same object is refused then.
    if (selecting_) {
        Log::Error("EventSystem.SetSelectedGameObject: refused while a selection change is being sent; "
                   "select from a later call");
        return;
    }
    if (selected == selected_.Get()) return;
    selecting_ = true;
    GameObject* old = selected_.Get();
    // OnDeselect runs while selected_ still holds the old object and OnSelect after it holds the
    // new one, so selectedObject() agrees with the event being sent.
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler* h) { h->OnDeselect(eventData); });
    selected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler* h) { h->OnSelect(eventData); });
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter;
}

void EventSystem::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) const {
    GraphicRaycaster::RaycastAll(screenPoint, results);
}

// Finds or creates the record of a pointer. References into a std::map survive insertions, so
// callers can hold theirs while other pointers are added.
PointerEventData& EventSystem::Pointer(int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) {
        it = pointers_.emplace(id, PointerEventData(this)).first;
        it->second.pointerId = id;
    }
    return it->second;
}

void EventSystem::Update() {
    if (current() != this) return;
    UiSystem::UpdateCanvases();
    if (!started_) {
        started_ = true;
        if (firstSelectedGameObject) SetSelectedGameObject(firstSelectedGameObject.Get());
    }
    if (GameObject* sel = selected_.Get()) {
        BaseEventData data(this);
        // A handler may change the selection here, which is why the submit step reads selected_
        // afresh.
        ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, [&](IUpdateSelectedHandler* h) { h->OnUpdateSelected(data); });
    }
    auto& in = input::InputDriver::Current();
    // Submit reaches the selection only while a click could: not a button left under a popup
    // that has opened since, nor one on a screen that has gone.
    if (GameObject* sel = selected_.Get(); sel && in.GetButtonDown("Submit") && GraphicRaycaster::Reaches(sel)) {
        BaseEventData data(this);
        ExecuteEvents::Execute<ISubmitHandler>(sel, [&](ISubmitHandler* h) { h->OnSubmit(data); });
    }
    // Ids from 0 up are fingers and -1 is the mouse. A finger record left over with no touches
    // still needs this call, whose last loop clears it.
    if (in.touchCount() > 0 || std::any_of(pointers_.begin(), pointers_.end(), [](const auto& p) { return p.first >= 0; })) {
        ProcessTouches();
    }
    if (in.touchCount() == 0) ProcessMouse();
}

void EventSystem::ProcessMouse() {
    auto& in = input::InputDriver::Current();
    bool pressed = in.GetMouseButtonDown(0);
    bool released = in.GetMouseButtonUp(0);
    bool hadPointer = pointers_.count(-1) > 0;
    if (!in.mousePresent() && !pressed && !released && !hadPointer) return;
    PointerEventData& data = Pointer(-1);
    Vector2 pos = in.mousePosition();
    data.delta = hadPointer ? pos - data.position : Vector2::Zero();
    data.position = pos;
    data.scrollDelta = in.mouseScrollDelta();
    data.button = InputButton::Left;
    data.pointerCurrentRaycast = GraphicRaycaster::RaycastFirst(pos);
    // Press comes first: a release ends the drag and clears pointerDrag, so ProcessDrag sends
    // nothing more in that frame.
    ProcessPress(data, pressed, released, false);
    ProcessMove(data);
    ProcessDrag(data);
    if (data.IsScrolling()) {
        GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler* h) { h->OnScroll(data); });
    }
}

void EventSystem::ProcessTouches() {
    auto& in = input::InputDriver::Current();
    std::vector<int> seen;
    for (int i = 0; i < in.touchCount(); ++i) {
        input::Touch t = in.GetTouch(i);
        seen.push_back(t.fingerId);
        bool pressed = t.phase == input::TouchPhase::Began;
        bool released = t.phase == input::TouchPhase::Ended || t.phase == input::TouchPhase::Canceled;
        bool existed = pointers_.count(t.fingerId) > 0;
        PointerEventData& data = Pointer(t.fingerId);
        data.delta = existed && !pressed ? t.position - data.position : Vector2::Zero();
        data.position = t.position;
        data.scrollDelta = Vector2::Zero();
        data.button = InputButton::Left;
        data.pointerCurrentRaycast = GraphicRaycaster::RaycastFirst(t.position);
        ProcessPress(data, pressed, released, true);
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        } else {
            pointers_.erase(t.fingerId);
        }
    }
    // Touches that vanished without an end (a reset driver) are released quietly.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (it->first >= 0 && std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            // Hover is taken back, but no pointer up, click or end drag is sent.
            HandlePointerExitAndEnter(it->second, nullptr);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& eventData) {
    // Pressing a child that has no select handler of its own finds the selected parent and keeps
    // the selection. Over empty space the handler is null, so the selection is cleared. Selecting
    // the newly pressed object is left to its handlers.
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (handler != selected_.Get()) SetSelectedGameObject(nullptr, eventData);
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
    GameObject* currentOverGo = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::Zero();
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        DeselectIfSelectionChanged(currentOverGo, data);
        if (data.pointerEnter.Get() != currentOverGo) HandlePointerExitAndEnter(data, currentOverGo);
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            currentOverGo, [&](IPointerDownHandler* h) { h->OnPointerDown(data); });
        // Without a down handler the click handler counts as pressed, so a component that only
        // handles clicks can still pass the release test.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        float now = Time::unscaledTime();
        // Each press restarts the interval, so presses on one object at 1.0, 1.2 and 1.4 s count
        // 1, 2 and 3, and one at 1.8 s starts again at 1.
        if (newPressed && newPressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickTime) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.rawPointerPress = currentOverGo;
        data.lastPress = newPressed;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
    }
    if (released) {
        GameObject* press = data.pointerPress.Get();
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(data); });
        // The handler is looked up again under the release point; sliding off a button before
        // letting go gives pointer up without a click.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        if (press && press == clickHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler* h) { h->OnPointerClick(data); });
        }
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        if (data.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                                    [&](IEndDragHandler* h) { h->OnEndDrag(data); });
        }
        data.dragging = false;
        data.pointerDrag = nullptr;
        if (isTouch) {
            HandlePointerExitAndEnter(data, nullptr);
        } else if (currentOverGo != data.pointerEnter.Get()) {
            // Going through null empties the hover first, so ancestors shared by both objects get
            // exit and enter as well, unlike in a plain move.
            HandlePointerExitAndEnter(data, nullptr);
            HandlePointerExitAndEnter(data, currentOverGo);
        }
    }
}

void EventSystem::ProcessMove(PointerEventData& data) {
    GameObject* target = data.pointerCurrentRaycast.gameObject.Get();
    HandlePointerExitAndEnter(data, target);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!data.IsPointerMoving() || !drag) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Squares are compared to avoid a root. With the default threshold of 10, a move of (6, 8)
        // gives 100 and starts the drag; (6, 7) gives 85 and does not.
        if (!data.useDragThreshold || (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (data.dragging) {
        // The press is given up when another object takes the drag, such as a list scrolled by
        // dragging one of its buttons. When both are the same object the press stays, and a
        // release there can still click.
        if (data.pointerPress.Get() != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                                      [&](IPointerUpHandler* h) { h->OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler* h) { h->OnDrag(data); });
    }
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    // With no new object, or no old one whose parents could be walked, the hovered list tells who
    // is owed an exit.
    if (!newEnter || !data.pointerEnter) {
        // Innermost first, the reverse of the enters.
        auto hovered = data.hovered;
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it) {
            ExecuteEvents::Execute<IPointerExitHandler>(it->Get(), [&](IPointerExitHandler* x) { x->OnPointerExit(data); });
        }
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    GameObject* oldEnter = data.pointerEnter.Get();
    if (oldEnter == newEnter) return;
    // The nearest common ancestor keeps its hover.
    GameObject* common = nullptr;
    // Walks up from the old object and stops at the first one, itself included, that is also the
    // new object or above it. From A/B to A/C this finds A: B gets exit, C gets enter, A gets
    // neither. From A to A/B it finds A itself, so only B gets an event.
    for (Transform* a = oldEnter ? oldEnter->transform() : nullptr; a && !common; a = a->parent()) {
        for (Transform* b = newEnter->transform(); b; b = b->parent()) {
            if (a == b) {
                common = a->gameObject();
                break;
            }
        }
    }
    for (Transform* t = oldEnter ? oldEnter->transform() : nullptr; t; t = t->parent()) {
        if (common && common->transform() == t) break;
        GameObject* go = t->gameObject();
        ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler* x) { x->OnPointerExit(data); });
        data.hovered.erase(std::remove_if(data.hovered.begin(), data.hovered.end(),
                                          [go](const Ref<GameObject>& r) { return r.Get() == go || !r; }),
                           data.hovered.end());
    }
    // Set after the exits and before the enters, so handlers of each see the matching object.
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        // Ancestors from the common one up are still hovered and must not be entered twice.
        if (go == common) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler* x) { x->OnPointerEnter(data); });
        data.hovered.emplace_back(go);
    }
}

}  // namespace engine::ui
