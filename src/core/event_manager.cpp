/*
 * Broadcasts app-wide events to whoever has subscribed. Except for the approved-or-rejected event,
 * a broadcast first hands the event's name and whether it has listeners to Announce, which logs
 * the attempt, and raises the event only when that returns true. The log line therefore precedes
 * anything the handlers log.
 */
#include "src/core/event_manager.h"

#include "engine/core/log.h"

bool EventManager::Announce(const std::string& eventName, bool hasListeners) {
    if (!hasListeners) {
        engine::Log::Info("Sending " + eventName + " event. No callback");
        // The false return makes the caller skip Raise, so the log line is the only effect.
        return false;
    }
    engine::Log::Info("Sending " + eventName + " event.");
    return true;
}

void EventManager::BroadcastOnResourceSelected(int resourceID) {
    if (Announce("OnResourceSelected", !OnResourceSelected.IsEmpty())) OnResourceSelected.Raise(resourceID);
}

void EventManager::BroadcastOnLoggedIn() {
    if (Announce("OnLoggedIn", !OnLoggedIn.IsEmpty())) OnLoggedIn.Raise();
}

void EventManager::BroadcastOnAssignedToMyself() {
    if (Announce("OnAssignedToMyself", !OnAssignedToMyself.IsEmpty())) OnAssignedToMyself.Raise();
}

void EventManager::BroadcastOnResourceDeleted() {
    if (Announce("OnResourceDeleted", !OnResourceDeleted.IsEmpty())) OnResourceDeleted.Raise();
}

void EventManager::BroadcastOnLanguageChanged() {
    if (Announce("OnLanguageChanged", !OnLanguageChanged.IsEmpty())) OnLanguageChanged.Raise();
}

// Skips Announce, so nothing here tells from the log whether anyone was listening.
void EventManager::BroadcastOnResourceApprovedOrRejected() { OnResourceApprovedOrRejected.Raise(); }

void EventManager::BroadcastOnLocalResourceUploaded() {
    if (Announce("OnLocalResourceUploaded", !OnLocalResourceUploaded.IsEmpty())) OnLocalResourceUploaded.Raise();
}

void EventManager::BroadcastOnLocalResourceDownloaded() {
    if (Announce("OnLocalResourceDownloaded", !OnLocalResourceDownloaded.IsEmpty())) {
        OnLocalResourceDownloaded.Raise();
    }
}
