#pragma once

#include <string>
#include <vector>

#include "engine/platform/analytics_event.h"

namespace zeltor_test {

// Checks each "resource_assignment_completed" event among `events`: its parameters name the
// game `gameType` and the resource `resource`. True when there was such an event.
bool ExpectAssignmentCompletedEvents(const std::vector<engine::platform::AnalyticsEvent>& events,
                                     const std::string& gameType, int resource);

}  // namespace zeltor_test
