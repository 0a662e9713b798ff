#pragma once

#include <string>
#include <vector>

#include "engine/platform/analytics_sink.h"

namespace engine::testing {

// Keeps the events in memory, in the order sent.
class FakeAnalyticsSink final : public platform::AnalyticsSink {
public:
    void Send(const platform::AnalyticsEvent& event) override { events_.push_back(event); }
    const std::vector<platform::AnalyticsEvent>& events() const { return events_; }
    // The names of the events of one kind, in order.
    std::vector<std::string> Names(platform::AnalyticsEventKind kind) const {
        std::vector<std::string> out;
        for (const auto& e : events_) {
            if (e.kind == kind) out.push_back(e.name);
        }
        return out;
    }
    void Clear() { events_.clear(); }

private:
    std::vector<platform::AnalyticsEvent> events_;
};

}  // namespace engine::testing
