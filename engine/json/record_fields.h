#pragma once

// Field conversions behind ZK_RECORD (engine/json/record.h, read and written by
// engine/json/record_io.h). A reader assigns its
// field only when the JSON value fits; otherwise the field keeps what it held.
//
//   field type           accepted JSON                       otherwise kept
//   bool                 true/false; a number (non-zero true)  string, array, object
//   integers, enums      an integer in range; a fractional     out of range, NaN,
//                        number cut toward zero (87.9 -> 87)   string, bool, ...
//   float, double        any number                          string, bool, ...
//   std::string          a string; a number or bool as its     array, object
//                        JSON text ("12", "1.5", "true")
//   std::vector<E>       an array; an element that does not    not an array
//                        fit becomes a default E
//   a ZK_RECORD type     an object, read into the field in     not an object
//                        place (its missing keys keep theirs)
//   Json                 any value

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/json_text.h"
#include "engine/json/record.h"
#include "engine/json/text_tree.h"

namespace engine::json {

namespace detail {

// A record's fields, one by one: below, after the rules for each field type.
template <class T>
void ReadRecord(const Json& object, T& record);
template <class T>
void ReadRecord(const TextTree& tree, std::uint32_t node, T& record);
template <class T>
void WriteRecord(Json& object, const T& record);

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

// An integer of another width, when it is in range.
template <class I, class N>
bool FitInteger(N value, I& out) {
    if (!std::in_range<I>(value)) {
        return false;
    }
    out = static_cast<I>(value);
    return true;
}

// A fractional number cut toward zero, when it is in range.
template <class I>
bool TruncateToInteger(double value, I& out) {
    const double v = std::trunc(value);
    // The bounds are powers of two, exact in a double; max + 1 is the first value past.
    const double low = static_cast<double>(std::numeric_limits<I>::min());
    const double pastHigh = static_cast<double>(std::numeric_limits<I>::max() / 2 + 1) * 2.0;
    if (!std::isfinite(v) || v < low || v >= pastHigh) {
        return false;
    }
    out = static_cast<I>(v);
    return true;
}

template <class I>
bool ReadInteger(const Json& value, I& out) {
    if (value.is_number_unsigned()) {
        return FitInteger(value.get<std::uint64_t>(), out);
    }
    if (value.is_number_integer()) {
        return FitInteger(value.get<std::int64_t>(), out);
    }
    if (value.is_number_float()) {
        return TruncateToInteger(value.get<double>(), out);
    }
    return false;
}

template <class T>
bool ReadValue(const Json& value, T& out);

template <class T>
bool ReadValue(const TextTree& tree, std::uint32_t node, T& out);

template <class T>
Json WriteValue(const T& value);

template <class T>
bool ReadValue(const Json& value, T& out) {
    if constexpr (std::is_same_v<T, Json>) {
        out = value;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) {
            out = value.get<bool>();
            return true;
        }
        if (value.is_number()) {
            out = value.get<double>() != 0.0;
            return true;
        }
        return false;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(value, raw)) {
            return false;
        }
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(value, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) {
            return false;
        }
        out = static_cast<T>(value.get<double>());
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) {
            out = value.get_ref<const std::string&>();
            return true;
        }
        if (value.is_number() || value.is_boolean()) {
            out = Dump(value);
            return true;
        }
        return false;
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) {
            return false;
        }
        T items;
        items.reserve(value.size());
        for (const Json& element : value) {
            typename T::value_type item{};
            ReadValue(element, item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (Record<T>) {
        if (!value.is_object()) {
            return false;
        }
        ReadRecord(value, out);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON mapping");
        return false;
    }
}

// The same rules over a TextTree node, for reading records straight from the text.
template <class I>
bool ReadInteger(const TextTree& tree, std::uint32_t node, I& out) {
    const TextTree::Node& n = tree.At(node);
    switch (n.kind) {
        case TextTree::Kind::Int:
            return FitInteger(n.integer, out);
        case TextTree::Kind::Uint:
            return FitInteger(n.unsignedInteger, out);
        case TextTree::Kind::Double:
            return TruncateToInteger(n.real, out);
        default:
            return false;
    }
}

inline bool IsNumber(TextTree::Kind kind) {
    return kind == TextTree::Kind::Int || kind == TextTree::Kind::Uint || kind == TextTree::Kind::Double;
}

inline double NumberOf(const TextTree::Node& n) {
    switch (n.kind) {
        case TextTree::Kind::Int:
            return static_cast<double>(n.integer);
        case TextTree::Kind::Uint:
            return static_cast<double>(n.unsignedInteger);
        default:
            return n.real;
    }
}

template <class T>
bool ReadValue(const TextTree& tree, std::uint32_t node, T& out) {
    const TextTree::Kind kind = tree.KindOf(node);
    if constexpr (std::is_same_v<T, Json>) {
        out = tree.ToJson(node);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (kind == TextTree::Kind::True || kind == TextTree::Kind::False) {
            out = kind == TextTree::Kind::True;
            return true;
        }
        if (IsNumber(kind)) {
            out = NumberOf(tree.At(node)) != 0.0;
            return true;
        }
        return false;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(tree, node, raw)) {
            return false;
        }
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(tree, node, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!IsNumber(kind)) {
            return false;
        }
        out = static_cast<T>(NumberOf(tree.At(node)));
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (kind == TextTree::Kind::String) {
            out.assign(tree.StringAt(node));
            return true;
        }
        if (IsNumber(kind) || kind == TextTree::Kind::True || kind == TextTree::Kind::False) {
            out = Dump(tree.ToJson(node));
            return true;
        }
        return false;
    } else if constexpr (IsVector<T>::value) {
        if (kind != TextTree::Kind::Array) {
            return false;
        }
        const std::uint32_t count = tree.At(node).count;
        T items;
        items.reserve(count);
        std::uint32_t element = node + 1;
        for (std::uint32_t i = 0; i < count; ++i) {
            typename T::value_type item{};
            ReadValue(tree, element, item);
            items.push_back(std::move(item));
            element = tree.Next(element);
        }
        out = std::move(items);
        return true;
    } else if constexpr (Record<T>) {
        if (kind != TextTree::Kind::Object) {
            return false;
        }
        ReadRecord(tree, node, out);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON mapping");
        return false;
    }
}

// A missing key (kAbsent) and a null leave the field as it is.
template <class T>
void ReadField(const TextTree& tree, std::uint32_t value, T& field) {
    if (value == TextTree::kAbsent || tree.KindOf(value) == TextTree::Kind::Null) {
        return;
    }
    ReadValue(tree, value, field);
}

// A float is written by its shortest decimal text, so 0.1f appears as 0.1.
inline Json WriteFloat(float value) {
    if (!std::isfinite(value)) {
        return Json(nullptr);
    }
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (ec != std::errc()) {
        return Json(static_cast<double>(value));
    }
    double widened = 0.0;
    std::from_chars(buffer, end, widened);
    return Json(widened);
}

template <class T>
Json WriteValue(const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::isfinite(value) ? Json(static_cast<double>(value)) : Json(nullptr);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsVector<T>::value) {
        Json items = Json::array();
        for (const auto& element : value) {
            const typename T::value_type& item = element;
            items.push_back(WriteValue(item));
        }
        return items;
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        WriteRecord(object, value);
        return object;
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON mapping");
        return Json();
    }
}

// A missing key and a null leave the field as it is.
template <class T>
void ReadField(const Json& object, const char* key, T& field) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return;
    }
    ReadValue(*it, field);
}

template <class T>
void WriteField(Json& object, const char* key, const T& field) {
    object[key] = WriteValue(field);
}

template <class T>
constexpr auto FieldsOf() {
    return ZkRecordFields(static_cast<const T*>(nullptr));
}

template <class T>
void ReadRecord(const Json& object, T& record) {
    FieldsOf<T>().Apply([&](const auto&... field) { (ReadField(object, field.name, record.*(field.member)), ...); });
}

// Finds every field's member in one pass over the object, then reads them in order.
template <class T>
void ReadRecord(const TextTree& tree, std::uint32_t node, T& record) {
    static constexpr auto fields = FieldsOf<T>();
    static constexpr std::size_t count = std::remove_const_t<decltype(fields)>::size;
    static constexpr auto names = fields.Apply(
        [](const auto&... field) { return std::array<std::string_view, count>{std::string_view(field.name)...}; });
    std::array<std::uint32_t, count> found{};
    tree.MatchMembers(node, std::span<const std::string_view>(names.data(), count), found.data());
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (ReadField(tree, found[I], record.*(FieldAt<I>(fields).member)), ...);
    }(std::make_index_sequence<count>{});
}

template <class T>
void WriteRecord(Json& object, const T& record) {
    FieldsOf<T>().Apply([&](const auto&... field) { (WriteField(object, field.name, record.*(field.member)), ...); });
}

}  // namespace detail
}  // namespace engine::json
