#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/json/json_fwd.h"

namespace engine::platform {

enum class AnalyticsEventKind {
    Custom,       // a named event with parameters
    ScreenVisit,  // a screen was opened; the name is the screen's
    LevelStart,   // a level (resource) was started; the name is the game's
};

std::string ToString(AnalyticsEventKind kind);
void PrintTo(AnalyticsEventKind kind, std::ostream* os);

// A parameter value: a text or a whole number.
using AnalyticsValue = std::variant<std::string, int>;
// Parameters in the order the caller gave them.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEvent {
    AnalyticsEventKind kind = AnalyticsEventKind::Custom;
    std::string name;
    AnalyticsParameters parameters;

    // {"kind": "custom" | "screen_visit" | "level_start", "name": ..., "parameters": {...}}
    // with the parameters in their order.
    engine::json::Json ToJson() const;
    bool operator==(const AnalyticsEvent&) const = default;
};

void PrintTo(const AnalyticsEvent& event, std::ostream* os);

}  // namespace engine::platform
