// The assignment and report records read by the record tests.

#include "tests/src/data/record_text.h"

#include "engine/json/record_io.h"
#include "src/data/assignment_records.h"
#include "src/data/resource_report.h"

namespace recordstest {

// The tests see only the declaration, so calling this with a type that has no explicit
// instantiation below compiles there and then fails at link time.
template <class T>
std::optional<T> ReadRecordText(std::string_view text) {
    return engine::json::FromJson<T>(text);
}

template <class T>
std::string WriteRecordText(const T& record) {
    return engine::json::ToJsonText(record);
}

using namespace ZeltorKorvo::Models;

// To make another record type readable, add a line here and include the header that defines it. An
// explicit instantiation may be defined only once in a program, so a type listed here must not be
// listed in a sibling file as well.
template std::optional<AssignmentsListV2> ReadRecordText<AssignmentsListV2>(std::string_view);
template std::optional<AssignmentListV2> ReadRecordText<AssignmentListV2>(std::string_view);
template std::optional<AssigmentResult> ReadRecordText<AssigmentResult>(std::string_view);
template std::optional<AssignementType> ReadRecordText<AssignementType>(std::string_view);
template std::optional<ResourceV2> ReadRecordText<ResourceV2>(std::string_view);
template std::optional<UserDataV2> ReadRecordText<UserDataV2>(std::string_view);
template std::optional<UserDataA> ReadRecordText<UserDataA>(std::string_view);
template std::optional<Resource1> ReadRecordText<Resource1>(std::string_view);
template std::optional<ResourceData> ReadRecordText<ResourceData>(std::string_view);

}  // namespace recordstest
