#pragma once

// Typed records mapped to JSON objects by field name.
//
//   struct Score { int score = 0; std::string user; std::vector<int> marks; };
//   ZK_RECORD(Score, score, user, marks)     // at namespace scope, in Score's namespace
//
// Reading: a key missing from the object, or a JSON null, leaves the field at its
// default; keys the record lacks are ignored; a value of the wrong type also leaves the
// default (the rules per field type are in engine/json/record_fields.h). Only a text
// that does not parse, or whose top level is not an object, fails the whole read.
// Writing: one key per declared field, named exactly as the field, in declaration order.
// Declare a nested record's ZK_RECORD before the records that hold it.

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json_text.h"
#include "engine/json/record_fields.h"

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
    ZkRecordRead(value, record);
    return record;
}

template <Record T>
[[nodiscard]] std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    const std::optional<Json> value = Parse(text, error);
    if (!value) {
        return std::nullopt;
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

// Applies a macro to each of up to 256 arguments.
#define ZK_JSON_PARENS ()
#define ZK_JSON_EXPAND(...) ZK_JSON_EXPAND4(ZK_JSON_EXPAND4(ZK_JSON_EXPAND4(ZK_JSON_EXPAND4(__VA_ARGS__))))
#define ZK_JSON_EXPAND4(...) ZK_JSON_EXPAND3(ZK_JSON_EXPAND3(ZK_JSON_EXPAND3(ZK_JSON_EXPAND3(__VA_ARGS__))))
#define ZK_JSON_EXPAND3(...) ZK_JSON_EXPAND2(ZK_JSON_EXPAND2(ZK_JSON_EXPAND2(ZK_JSON_EXPAND2(__VA_ARGS__))))
#define ZK_JSON_EXPAND2(...) ZK_JSON_EXPAND1(ZK_JSON_EXPAND1(ZK_JSON_EXPAND1(ZK_JSON_EXPAND1(__VA_ARGS__))))
#define ZK_JSON_EXPAND1(...) __VA_ARGS__
#define ZK_JSON_FOR_EACH(macro, ...) __VA_OPT__(ZK_JSON_EXPAND(ZK_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ZK_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ZK_JSON_FOR_EACH_AGAIN ZK_JSON_PARENS(macro, __VA_ARGS__))
#define ZK_JSON_FOR_EACH_AGAIN() ZK_JSON_FOR_EACH_STEP

#define ZK_JSON_READ_FIELD(field) ::engine::json::detail::ReadField(zkJson, #field, zkRecord.field);
#define ZK_JSON_WRITE_FIELD(field) ::engine::json::detail::WriteField(zkJson, #field, zkRecord.field);

// Declares the JSON mapping of `Type` over the listed public fields.
#define ZK_RECORD(Type, ...)                                                                       \
    [[maybe_unused]] inline void ZkRecordRead(const ::engine::json::Json& zkJson, Type& zkRecord) { \
        (void)zkJson;                                                                              \
        (void)zkRecord;                                                                            \
        ZK_JSON_FOR_EACH(ZK_JSON_READ_FIELD, __VA_ARGS__)                                          \
    }                                                                                              \
    [[maybe_unused]] inline void ZkRecordWrite(::engine::json::Json& zkJson, const Type& zkRecord) { \
        (void)zkJson;                                                                              \
        (void)zkRecord;                                                                            \
        ZK_JSON_FOR_EACH(ZK_JSON_WRITE_FIELD, __VA_ARGS__)                                         \
    }
