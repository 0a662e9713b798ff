#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/event_interfaces.h"

namespace engine::ui {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};
std::string ToString(EventTriggerType value);
void PrintTo(EventTriggerType value, std::ostream* os);

// Callbacks per UI event type, set by the scene builder or by code. Entries are shared
// pointers so that a callback may add or remove entries (or listeners) while the event
// is being delivered; an entry removed during delivery is still called by that delivery.
// Like every component implementing the drag and scroll interfaces, it takes those
// events for its object.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Signal<BaseEventData&> callback;
    };
    std::vector<std::shared_ptr<Entry>> triggers;

    // Adds an entry for the type and returns it.
    Entry& Add(EventTriggerType type);
    // Removes every entry of the type; the number removed.
    int Remove(EventTriggerType type);

    EventTrigger() = default;
    // Copies get their own entries (with the persistent listeners).
    EventTrigger(const EventTrigger& other);

    void OnPointerEnter(PointerEventData& e) override { Execute(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Execute(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Execute(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Execute(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Execute(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Execute(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Execute(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Execute(EventTriggerType::EndDrag, e); }
    void OnScroll(PointerEventData& e) override { Execute(EventTriggerType::Scroll, e); }
    void OnUpdateSelected(BaseEventData& e) override { Execute(EventTriggerType::UpdateSelected, e); }
    void OnSelect(BaseEventData& e) override { Execute(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Execute(EventTriggerType::Deselect, e); }
    void OnSubmit(BaseEventData& e) override { Execute(EventTriggerType::Submit, e); }

private:
    void Execute(EventTriggerType type, BaseEventData& eventData);
};

}  // namespace engine::ui
