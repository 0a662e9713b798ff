#pragma once

// Typed records mapped to JSON objects by field name.
//
//   struct Score { int score = 0; std::string user; std::vector<int> marks; };
//   ZK_RECORD(Score, score, user, marks)     // at namespace scope, in Score's namespace
//
// This header only declares the mapping: a table of the fields' names and members, and
// nothing of the JSON library, so that a header of records stays cheap to include.
// Reading and writing them (FromJson, ToJson, ReadAs) is engine/json/record_io.h.
//
// Reading: a key missing from the object, or a JSON null, leaves the field at its
// default; keys the record lacks are ignored; a value of the wrong type also leaves the
// default (the rules per field type are in engine/json/record_fields.h). Only a text
// that does not parse, or whose top level is not an object, fails the whole read.
// Writing: one key per declared field, named exactly as the field, in declaration order.
// Declare a nested record's ZK_RECORD before the records that hold it.

#include <cstddef>
#include <utility>

#include "engine/json/record_for_each.h"

namespace engine::json {

namespace detail {

// One field of a record: its JSON key and where it lives in the record.
template <class C, class M>
struct FieldEntry {
    const char* name;
    M C::*member;
};

template <class C, class M>
constexpr FieldEntry<C, M> Field(const char* name, M C::*member) {
    return FieldEntry<C, M>{name, member};
}

// A record's field table: its entries in declaration order. Its own small list rather than
// a std::tuple, which costs the compiler many times more for a record of many fields, in
// every source that includes a header of records.
template <std::size_t I, class F>
struct FieldSlot {
    F entry;
};

template <std::size_t I, class F>
constexpr const F& FieldAt(const FieldSlot<I, F>& slot) {
    return slot.entry;
}

template <class Indices, class... F>
struct FieldSlots;

template <std::size_t... I, class... F>
struct FieldSlots<std::index_sequence<I...>, F...> : FieldSlot<I, F>... {
    constexpr explicit FieldSlots(F... entries) : FieldSlot<I, F>{entries}... {}

    // Calls fn with every entry, in order.
    template <class Fn>
    constexpr decltype(auto) Apply(Fn&& fn) const {
        return std::forward<Fn>(fn)(static_cast<const FieldSlot<I, F>&>(*this).entry...);
    }
};

template <class... F>
struct FieldList : FieldSlots<std::index_sequence_for<F...>, F...> {
    static constexpr std::size_t size = sizeof...(F);
    constexpr FieldList(F... entries) : FieldSlots<std::index_sequence_for<F...>, F...>(entries...) {}
};

}  // namespace detail

// A type declared with ZK_RECORD.
template <class T>
concept Record = requires(const T* record) { ZkRecordFields(record); };

}  // namespace engine::json

#define ZK_JSON_FIELD_ENTRY(field) ::engine::json::detail::Field(#field, &ZkSelf::field),

// Declares the JSON mapping of `Type` over the listed public fields. A template, so that its
// table is only built in a source that reads or writes the record: deducing the table's type
// where the record is merely declared costs the compiler megabytes per record, in every
// source that includes a header of records.
#define ZK_RECORD(Type, ...)                                                                          \
    template <class ZkSelf = Type>                                                                    \
    [[maybe_unused]] constexpr auto ZkRecordFields(const Type*) {                                     \
        return ::engine::json::detail::FieldList{ZK_JSON_FOR_EACH(ZK_JSON_FIELD_ENTRY, __VA_ARGS__)}; \
    }
