#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/record.h"
#include "engine/json/record_io.h"

namespace ZeltorKorvo::Web {

// Reads a reply text into a record. A reply whose top level is an array is read as
// {wrapKey: reply} when the row names a wrap key. nullopt when the text does not parse
// or is not an object (after wrapping).
template <class T>
std::optional<T> ParseReply(std::string_view text, const char* wrapKey = nullptr) {
    return engine::json::FromJson<T>(text, nullptr, wrapKey);
}

// The reply wrapped under its key, as text.
std::string WrapReply(std::string_view text, const char* wrapKey);

}  // namespace ZeltorKorvo::Web
