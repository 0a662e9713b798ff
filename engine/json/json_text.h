#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/json_fwd.h"

namespace engine::json {

// Deepest nesting of arrays and objects that Parse accepts.
inline constexpr int kMaxNestingDepth = 512;

// Parses a whole JSON text. Malformed text (bad syntax, ill-formed UTF-8, a number out
// of range, trailing garbage, a NUL byte, empty text, nesting deeper than
// kMaxNestingDepth) gives nullopt and, when `error` is given, a description. Never throws.
[[nodiscard]] std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

// Compact text when indent < 0. Ill-formed UTF-8 inside strings is replaced by U+FFFD
// instead of failing. Never throws.
std::string Dump(const Json& value, int indent = -1);

}  // namespace engine::json
