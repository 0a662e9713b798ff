#pragma once

// Reading and writing the service's records as JSON text, by the same rules as
// engine::json::FromJson and ToJsonText, for test sources that should not pay for the JSON
// library and for reading every record they name. Instantiated once, for the records the
// tests read, in the test support library (tests/support/record_text_*.cpp, one source per
// family of records); a record missing there fails at link time.

#include <optional>
#include <string>
#include <string_view>

namespace recordstest {

template <class T>
[[nodiscard]] std::optional<T> ReadRecordText(std::string_view text);

// Compact text.
template <class T>
[[nodiscard]] std::string WriteRecordText(const T& record);

}  // namespace recordstest
