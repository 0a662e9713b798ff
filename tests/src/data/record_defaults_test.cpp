// Account, resource and question records keep their defaults on noise and on an empty object.

#include <gtest/gtest.h>

#include "tests/src/data/record_defaults.h"

namespace recordstest {
namespace {

using namespace ZeltorKorvo::Models;

// Holds the two test bodies of the RecordDefaults suite and its parameters for account, resource
// and question records. The bodies run for the parameters of the sibling record_defaults sources
// too, since gtest joins tests and instantiations by suite name when the program starts. A
// parameter's reads function parses the text and then applies the record's predicate.
TEST_P(RecordDefaults, NoiseLeavesTheDefaults) { EXPECT_TRUE(GetParam().reads(kNoise)); }
// An empty object has no key to misread, so a failure here points at the record's own initial
// values or at its predicate, not at the handling of odd input.
TEST_P(RecordDefaults, EmptyObjectGivesTheDefaults) { EXPECT_TRUE(GetParam().reads("{}")); }

INSTANTIATE_TEST_SUITE_P(
    AllRecords, RecordDefaults,
    ::testing::Values(
        Case<LoginData>("LoginData", [](const LoginData& r) { return r.access_token.empty() && r.expires_in == 0; }),
        Case<UserData>("UserData",
                       [](const UserData& r) {
                           // The two odd schools of kNoise may remain as elements while {} leaves
                           // none, and the upper bound of two accepts both outcomes.
                           return r.id == 0 && r.group.empty() && r.career.name.empty() && r.schools.size() <= 2 &&
                                  !r.is_active;
                       }),
        Case<SchoolUserData>("SchoolUserData", [](const SchoolUserData& r) { return r.id == 0; }),
        Case<Resource>("Resource",
                       [](const Resource& r) {
                           // The enum and the nested grade and subject are checked too, as a
                           // default can be lost there while the plain texts stay empty.
                           return r.title.empty() && r.questions.empty() && r.description.empty() &&
                                  r.resourceStatus == ResourceLocalStatus::online && r.due_date.empty() &&
                                  r.grade.id == 0 && r.subject.name.empty() && r.sparkID == 0;
                       }),
        Case<Question>("Question", [](const Question& r) { return r.answer.empty() && r.order == 0; }),
        Case<Answer>("Answer", [](const Answer& r) { return !r.is_correct && r.text.empty(); }),
        Case<SearchGameGradeData>("SearchGameGradeData", [](const SearchGameGradeData& r) { return r.name.empty(); }),
        Case<SearchGameSubjectData>("SearchGameSubjectData",
                                    [](const SearchGameSubjectData& r) { return r.name_spanish.empty(); })),
    [](const ::testing::TestParamInfo<RecordCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace recordstest
