#pragma once

#include <string>
#include <string_view>

// A date from the service as the app shows it: the app's one short date, "M/d/yyyy",
// whether the service wrote "2030/06/30", "2030-06-30" or "2026-12-20T04:21:11Z".
class ShownDate {
public:
    // A text that is no date is shown as it came; an empty one stays empty.
    static std::string Of(std::string_view serviceText);
};
