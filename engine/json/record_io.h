#pragma once

// Reading and writing the records declared with ZK_RECORD (engine/json/record.h).

#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/json/json_text.h"
#include "engine/json/record.h"
#include "engine/json/record_fields.h"
#include "engine/json/text_tree.h"

namespace engine::json {

// One JSON value read by the rules of a record field of type T (a number cut toward zero
// into an integer, a number or boolean as text, a record from an object, ...); nullopt
// when it does not fit: another type, or a number outside T's range.
template <class T>
[[nodiscard]] std::optional<T> ReadValue(const Json& value) {
    T out{};
    if (!detail::ReadValue(value, out)) {
        return std::nullopt;
    }
    return out;
}

template <Record T>
[[nodiscard]] std::optional<T> FromJson(const Json& value, std::string* error = nullptr) {
    if (!value.is_object()) {
        if (error != nullptr) {
            *error = std::string("expected a JSON object, got ") + value.type_name();
        }
        return std::nullopt;
    }
    T record{};
    detail::ReadRecord(value, record);
    return record;
}

// Reads the record straight from the text. A text the fast reader does not take, or whose
// top level is not an object, is read through Parse, for the same result and error.
// With `arrayKey`, a text whose top level is an array is read as {arrayKey: the array}.
template <Record T>
[[nodiscard]] std::optional<T> FromJson(std::string_view text, std::string* error = nullptr,
                                        const char* arrayKey = nullptr) {
    if (std::optional<TextTree> tree = TextTree::Read(text)) {
        if (arrayKey != nullptr && tree->KindOf(0) == TextTree::Kind::Array) {
            tree->WrapRoot(arrayKey);
        }
        if (tree->KindOf(0) == TextTree::Kind::Object) {
            T record{};
            detail::ReadRecord(*tree, 0, record);
            return record;
        }
    }
    std::optional<Json> value = Parse(text, error);
    if (!value) {
        return std::nullopt;
    }
    if (arrayKey != nullptr && value->is_array()) {
        Json wrapped = Json::object();
        wrapped[arrayKey] = std::move(*value);
        return FromJson<T>(wrapped, error);
    }
    return FromJson<T>(*value, error);
}

template <Record T>
[[nodiscard]] std::optional<T> FromJson(const std::string& text, std::string* error = nullptr) {
    return FromJson<T>(std::string_view(text), error);
}

template <Record T>
[[nodiscard]] std::optional<T> FromJson(const char* text, std::string* error = nullptr) {
    return FromJson<T>(std::string_view(text == nullptr ? "" : text), error);
}

// Reads one untyped value into a variable of any field type (a scalar, a list, a record)
// by the rules of record fields; false, with `out` untouched, when the value does not fit
// or is null. Out-of-range numbers never convert.
template <class T>
[[nodiscard]] bool ReadAs(const Json& value, T& out) {
    if (value.is_null()) {
        return false;
    }
    return detail::ReadValue(value, out);
}

template <Record T>
Json ToJson(const T& record) {
    return detail::WriteValue(record);
}

// Compact text when indent < 0.
template <Record T>
std::string ToJsonText(const T& record, int indent = -1) {
    return Dump(ToJson(record), indent);
}

}  // namespace engine::json

