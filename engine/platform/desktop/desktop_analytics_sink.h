#pragma once

#include <string>

#include "engine/platform/analytics_sink.h"

namespace engine::platform::desktop {

// Appends each event as one JSON line to "analytics.jsonl" in the data folder, with the
// time it was sent first ({"time": "2026-01-31T12:00:00Z", "kind": ..., ...}). The file
// is owner-only (0600). A failed write is logged once and the event is dropped.
class DesktopAnalyticsSink final : public AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit DesktopAnalyticsSink(std::string dataFolder);
    void Send(const AnalyticsEvent& event) override;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool failed_ = false;
};

}  // namespace engine::platform::desktop
