#pragma once

// The table of every server record's defaults: each record reads a text of nulls, wrong
// types and unknown keys, and an empty object, keeping its defaults. The cases are
// instantiated by record family in the record_defaults*_test sources.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/json/record.h"
#include "src/data/account_forms.h"
#include "src/data/assignment_records.h"
#include "src/data/catalogue_records.h"
#include "src/data/classroom_records.h"
#include "src/data/resource.h"
#include "src/data/resource_report.h"
#include "src/data/score_records.h"
#include "src/data/spark_report.h"
#include "src/data/user_data.h"
#include "tests/src/data/record_text.h"

namespace recordstest {

// Every record reads a text of nulls, wrong types and unknown keys without failing,
// and keeps its defaults for what it could not use.
inline constexpr const char* kNoise =
    R"({"id":null,"title":null,"questions":null,"unknown_key":{"deep":[1,2,3]},"Resources":null,)"
    R"("classes":"not a list","count":"seven","schools":[null,{"id":"x"}],"group":null,"score":null})";

struct RecordCase {
    const char* name;
    std::function<bool(const char*)> reads;
};

template <class T>
RecordCase Case(const char* name, std::function<bool(const T&)> defaults) {
    return RecordCase{name, [defaults](const char* text) {
                          std::optional<T> record = ReadRecordText<T>(text);
                          return record.has_value() && defaults(*record);
                      }};
}

inline void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class RecordDefaults : public ::testing::TestWithParam<RecordCase> {};

}  // namespace recordstest
