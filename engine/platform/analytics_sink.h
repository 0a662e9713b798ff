#pragma once

#include <string>

#include "engine/platform/analytics_event.h"

namespace engine::platform {

// Where the app's usage events go. Events are handed over at once; delivery (and
// batching) is the sink's business.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(const AnalyticsEvent& event) = 0;

    void CustomEvent(const std::string& name, const AnalyticsParameters& parameters = {}) {
        Send({AnalyticsEventKind::Custom, name, parameters});
    }
    void ScreenVisit(const std::string& screenName) { Send({AnalyticsEventKind::ScreenVisit, screenName, {}}); }
    // A level start of the game `name`, e.g. with the parameter "id" = the resource id.
    void LevelStart(const std::string& name, const AnalyticsParameters& parameters = {}) {
        Send({AnalyticsEventKind::LevelStart, name, parameters});
    }
};

}  // namespace engine::platform
