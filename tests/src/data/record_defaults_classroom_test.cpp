// Classroom records keep their defaults on noise and on an empty object.

#include <gtest/gtest.h>

#include "tests/src/data/record_defaults.h"

namespace recordstest {
namespace {

using namespace ZeltorKorvo::Models;

// Feeds the classroom records to the shared RecordDefaults suite, where a record passes only if it
// parses and its predicate holds. ClassListData and ClassesTypesList meet the classes key of
// kNoise, which holds a text where a list belongs, so they must end with an empty list instead of
// failing the whole read.
INSTANTIATE_TEST_SUITE_P(
    AllRecords, RecordDefaults,
    ::testing::Values(
        Case<ClassListData>("ClassListData", [](const ClassListData& r) { return r.classes.empty(); }),
        Case<ClassData>("ClassData", [](const ClassData& r) { return r.students.empty() && r.name.empty(); }),
        Case<KidData>("KidData",
                      [](const KidData& r) {
                          // Here group is a number, but in UserData it is a text, so the same null
                          // must leave 0 in one and an empty text in the other.
                          return r.firstname.empty() && r.group == 0 && r.grade.name.empty() &&
                                 r.student_levels.student == 0;
                      }),
        Case<KidGradeData>("KidGradeData", [](const KidGradeData& r) { return r.name_en.empty(); }),
        Case<KidLevelsData>("KidLevelsData", [](const KidLevelsData& r) { return r.s_math == 0; }),
        Case<ClassRreceivedDataList>("ClassRreceivedDataList",
                                     [](const ClassRreceivedDataList& r) { return r.Class.id == 0; }),
        Case<ClassesTypesList>("ClassesTypesList", [](const ClassesTypesList& r) { return r.classes.empty(); }),
        Case<ClassesTypes>("ClassesTypes", [](const ClassesTypes& r) { return r.name_es.empty(); })),
    [](const ::testing::TestParamInfo<RecordCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace recordstest
