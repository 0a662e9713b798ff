#pragma once

#include "engine/platform/analytics_sink.h"

namespace engine::platform::null {

// Inert: what Services gives while no service is installed (neutral answers, no
// logging, nothing ever reported).
class NullAnalyticsSink final : public AnalyticsSink {
public:
    void Send(const AnalyticsEvent&) override {}
};

}  // namespace engine::platform::null
