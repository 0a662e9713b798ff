#pragma once

// The home window's cached assignment lists as its cache tests read and edit them,
// converted in the test support library: the JSON library and the record reader then stay
// out of the test sources.

#include <optional>
#include <string>

#include "src/data/assignment_records.h"

namespace resourcelisttest {

// The list read from JSON text by the app's own rules; nullopt when the text is no JSON
// object.
std::optional<ZeltorKorvo::Models::AssignmentListV2> AssignmentListFromText(const std::string& text);

// The list's text with its count set to `count` and a copy of its first result appended
// as a spark task numbered `sparkId`. The text must hold a list with at least one result.
std::string WithSparkTaskCopy(const std::string& text, int count, int sparkId);

}  // namespace resourcelisttest
