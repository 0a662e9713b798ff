// Report, grade and subject records keep their defaults on noise and on an empty object.

#include <gtest/gtest.h>

#include "tests/src/data/record_defaults.h"

namespace recordstest {
namespace {

using namespace ZeltorKorvo::Models;

// Registers the report, grade and subject records with the shared RecordDefaults suite, so that
// both of its texts go through the predicates below. A predicate looks at one field of its record:
// a list, a text or a count. kNoise spells its key Resources with a capital, while ResourceData
// reads the lowercase resources, so that list stays empty because no key matches, not because a
// null was read.
INSTANTIATE_TEST_SUITE_P(
    AllRecords, RecordDefaults,
    ::testing::Values(
        Case<ResourceData>("ResourceData", [](const ResourceData& r) { return r.resources.empty(); }),
        Case<GradeSubjectsList>("GradeSubjectsList", [](const GradeSubjectsList& r) { return r.GradeSubjectList.empty(); }),
        Case<GradeSubjects>("GradeSubjects", [](const GradeSubjects& r) { return r.grade_name.empty(); }),
        Case<GradeSubjectsList2>("GradeSubjectsList2",
                                 [](const GradeSubjectsList2& r) { return r.GradeSubjectList.empty(); }),
        Case<GradeSubjects2>("GradeSubjects2", [](const GradeSubjects2& r) { return r.label.empty(); }),
        Case<ResourcesGradeList>("ResourcesGradeList", [](const ResourcesGradeList& r) { return r.results.empty(); }),
        Case<ResourcesGrade>("ResourcesGrade", [](const ResourcesGrade& r) { return r.resource_count == 0; })),
    [](const ::testing::TestParamInfo<RecordCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace recordstest
