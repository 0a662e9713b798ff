// Assignment and approval records keep their defaults on noise and on an empty object.

#include <gtest/gtest.h>

#include "tests/src/data/record_defaults.h"

namespace recordstest {
namespace {

using namespace ZeltorKorvo::Models;

// Adds the assignment and approval records as parameters of the RecordDefaults suite, whose two
// test bodies stand in record_defaults_test.cpp. Case wraps a predicate on the parsed record, so a
// text that gives no record fails before the predicate runs. AssignmentsListV2 shows the
// wrong-type rule: kNoise holds the text "seven" for count, which must leave 0. The closing lambda
// makes the record's name the test's name, so names must be unique here and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    AllRecords, RecordDefaults,
    ::testing::Values(
        Case<AssignmentsListV2>("AssignmentsListV2",
                                [](const AssignmentsListV2& r) { return r.Assignments.empty() && r.count == 0; }),
        Case<AssignmentListV2>("AssignmentListV2", [](const AssignmentListV2& r) { return r.results.empty(); }),
        Case<AssigmentResult>("AssigmentResult",
                              [](const AssigmentResult& r) { return r.resource.id == 0 && !r.completed; }),
        Case<AssignementType>("AssignementType", [](const AssignementType& r) { return r.name.empty(); }),
        Case<ResourceV2>("ResourceV2", [](const ResourceV2& r) { return r.user.username.empty() && r.game.empty(); }),
        Case<UserDataV2>("UserDataV2", [](const UserDataV2& r) { return r.avatar.empty(); }),
        Case<Approvers>("Approvers", [](const Approvers& r) { return r.Teachers.empty() && r.Parents.empty(); }),
        Case<UserDataA>("UserDataA", [](const UserDataA& r) { return r.completed.empty(); }),
        Case<Resource1>("Resource1", [](const Resource1& r) { return r.type_image.empty(); })),
    [](const ::testing::TestParamInfo<RecordCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace recordstest
