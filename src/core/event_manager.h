#pragma once

#include <string>

#include "engine/core/event.h"

// The app-wide events of the window UI. One instance lives on the hub for the whole run;
// scene objects that subscribe must unsubscribe before they are destroyed (handlers bound
// to an engine object are also dropped once it is gone). Broadcasts run over a snapshot
// of the listeners taken when they start, in subscription order.
class EventManager {
public:
    engine::Event<int> OnResourceSelected;
    engine::Event<> OnLoggedIn;
    engine::Event<> OnAssignedToMyself;
    engine::Event<> OnResourceDeleted;
    engine::Event<> OnLanguageChanged;
    engine::Event<> OnResourceApprovedOrRejected;
    engine::Event<> OnLocalResourceUploaded;
    engine::Event<> OnLocalResourceDownloaded;

    void BroadcastOnResourceSelected(int resourceID);
    void BroadcastOnLoggedIn();
    void BroadcastOnAssignedToMyself();
    void BroadcastOnResourceDeleted();
    void BroadcastOnLanguageChanged();
    // Calls the listeners without logging.
    void BroadcastOnResourceApprovedOrRejected();
    void BroadcastOnLocalResourceUploaded();
    void BroadcastOnLocalResourceDownloaded();

private:
    // Logs the "Sending" line; false when the event has no listeners.
    static bool Announce(const std::string& eventName, bool hasListeners);
};
