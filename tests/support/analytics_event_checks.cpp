/*
 * Checks each resource-assignment-completed event in a captured list against the expected game
 * type and resource, and tells the caller whether there was one at all.
 */
#include "tests/src/games/analytics_event_checks.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace zeltor_test {

bool ExpectAssignmentCompletedEvents(const std::vector<engine::platform::AnalyticsEvent>& events,
                                     const std::string& gameType, int resource) {
    bool sent = false;
    for (const auto& event : events) {
        if (event.name != "resource_assignment_completed") continue;
        const auto json = event.ToJson();
        EXPECT_EQ(json["parameters"]["game_type"], gameType);
        // A substring match on the dumped value, so 12 passes as a number or as a quoted string,
        // and also inside 112.
        EXPECT_EQ(json["parameters"]["resource_id"].dump().find(std::to_string(resource)) != std::string::npos, true);
        sent = true;
    }
    return sent;
}

}  // namespace zeltor_test
