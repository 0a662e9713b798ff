#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/date_time.h"

namespace engine::text {

// The custom and one-letter date patterns of DateTime::Format, ParseExact and Parse
// (see date_time.h for the tokens); culture-free: English names, "/" and ":".
class DateTimeFormat {
public:
    static std::string Format(const DateTime& value, std::string_view pattern);
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    static std::optional<DateTime> Parse(std::string_view text);
};

}  // namespace engine::text
