/*
 * Keeps a list of callbacks by UI event type and calls the ones that match: code fills the list
 * through Add and Remove, and the handler methods pass their event on to Execute.
 */
#include "engine/ui/event_trigger.h"

#include <algorithm>

namespace engine::ui {

std::string ToString(EventTriggerType value) {
    // Indexed by the enum's value, so order and count must follow it; a value of 20 gives
    // "EventTriggerType(20)".
    static const char* kNames[] = {"PointerEnter", "PointerExit", "PointerDown", "PointerUp", "PointerClick", "Drag",
                                   "Drop", "Scroll", "UpdateSelected", "Select", "Deselect", "Move",
                                   "InitializePotentialDrag", "BeginDrag", "EndDrag", "Submit", "Cancel"};
    int i = static_cast<int>(value);
    return i >= 0 && i < 17 ? kNames[i] : "EventTriggerType(" + std::to_string(i) + ")";
}
void PrintTo(EventTriggerType value, std::ostream* os) { *os << ToString(value); }

EventTrigger::EventTrigger(const EventTrigger& other) : Component(other) {
    for (const auto& e : other.triggers) {
        // Entries are duplicated, so changing the copy's list leaves the original's alone; null
        // ones are skipped.
        if (e) triggers.push_back(std::make_shared<Entry>(*e));
    }
}

EventTrigger::Entry& EventTrigger::Add(EventTriggerType type) {
    auto e = std::make_shared<Entry>();
    e->eventID = type;
    triggers.push_back(e);
    return *e;
}

int EventTrigger::Remove(EventTriggerType type) {
    auto before = triggers.size();
    // Null entries are removed too and count in the result.
    triggers.erase(std::remove_if(triggers.begin(), triggers.end(),
                                  [type](const std::shared_ptr<Entry>& e) { return !e || e->eventID == type; }),
                   triggers.end());
    return static_cast<int>(before - triggers.size());
}

void EventTrigger::Execute(EventTriggerType type, BaseEventData& eventData) {
    auto snapshot = triggers;
    for (const auto& e : snapshot) {
        if (e && e->eventID == type) e->callback.Invoke(eventData);
    }
}

}  // namespace engine::ui
