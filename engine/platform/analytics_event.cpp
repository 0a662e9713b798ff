/*
 * Turns analytics events into ordered JSON and readable text; printing an event goes through the
 * same JSON as ToJson.
 */
#include "engine/platform/analytics_event.h"
#include "engine/json/record_io.h"

namespace engine::platform {

std::string ToString(AnalyticsEventKind kind) {
    switch (kind) {
        case AnalyticsEventKind::Custom: return "custom";
        case AnalyticsEventKind::ScreenVisit: return "screen_visit";
        case AnalyticsEventKind::LevelStart: return "level_start";
    }
    // Reached only for a value outside the enumerators: 7 gives "AnalyticsEventKind(7)".
    return "AnalyticsEventKind(" + std::to_string(static_cast<int>(kind)) + ")";
}

void PrintTo(AnalyticsEventKind kind, std::ostream* os) { *os << ToString(kind); }

nlohmann::ordered_json AnalyticsEvent::ToJson() const {
    // Starts as an object so that an event without parameters yields {} and not null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            // A repeated key overwrites the earlier value but keeps its first position.
            params[key] = *text;
        } else {
            params[key] = std::get<int>(value);
        }
    }
    nlohmann::ordered_json out;
    out["kind"] = ToString(kind);
    out["name"] = name;
    out["parameters"] = std::move(params);
    return out;
}

// Invalid UTF-8 is replaced in the output, where the default handler would throw.
void PrintTo(const AnalyticsEvent& event, std::ostream* os) {
    *os << event.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine::platform
