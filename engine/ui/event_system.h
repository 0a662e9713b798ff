#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event_data.h"

namespace engine::ui {

// Turns the input of the frame into UI events and keeps the selected object.
//
// Each Update (the last enabled EventSystem is the current one and the only one that
// works): runs the UI frame step (canvas scale, dirty layouts), sends OnUpdateSelected to
// the selected object, then handles the pointers: every touch when there are touches,
// else the mouse with its left button. For each pointer it hit-tests (GraphicRaycaster)
// and sends, to the first handler up the hierarchy from the hit object: pointer down at a
// press (the pressed object is the down handler, or failing that the click handler);
// at the release pointer up to the pressed object and a click when the release is over
// the same click handler and no drag began; enter and exit as the pointer moves between
// objects; begin drag once the pointer has moved pixelDragThreshold pixels from the
// press, then drag each frame it moves, end drag at the release (a press that turns into
// a drag of another object gets its pointer up at once and no click); scroll for the
// mouse wheel. A press on something that is not selectable clears the selection.
// Arrow keys do not move the selection (the app reads them itself); Return sends
// OnSubmit to the selected object.
class EventSystem : public Component {
public:
    int pixelDragThreshold = 10;
    // Selected when the system first updates (nullptr: none).
    Ref<GameObject> firstSelectedGameObject;

    // The working event system, or nullptr.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Sends OnDeselect to the old selection and OnSelect to the new one. Refused (with an
    // error) while a selection change is being sent.
    void SetSelectedGameObject(GameObject* selected);
    void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);
    bool alreadySelecting() const { return selecting_; }

    // Whether the pointer (-1 mouse, else the finger id) is over a UI graphic.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    PointerEventData& Pointer(int id);
    void ProcessMouse();
    void ProcessTouches();
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& eventData);

    Ref<GameObject> selected_;
    bool selecting_ = false;
    bool started_ = false;
    std::map<int, PointerEventData> pointers_;
};

}  // namespace engine::ui
