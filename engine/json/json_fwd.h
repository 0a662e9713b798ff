#pragma once

// The names of untyped JSON and of the text tree, for headers that pass them by reference
// and need none of the library itself.

#include <nlohmann/json_fwd.hpp>

namespace engine::json {

// Untyped JSON: members keep the order of the text; of duplicate keys the last value
// wins (at the position of the first).
using Json = nlohmann::ordered_json;

class TextTree;

}  // namespace engine::json
