// Resource list, score, reflection and balance records keep their defaults on noise and on an
// empty object.

#include <gtest/gtest.h>

#include "tests/src/data/record_defaults.h"

namespace recordstest {
namespace {

using namespace ZeltorKorvo::Models;

// Hands the resource list, score, reflection and balance records to the shared RecordDefaults
// suite. kNoise spells Resources as ResourceList does but gives it null, so here the key matches
// and the null itself must leave the list empty. The null score is likewise met by GeneralScore
// and Scores, which must keep 0. ReflectionResources is checked through its nested resource, so
// the inner record's defaults count as well.
INSTANTIATE_TEST_SUITE_P(
    AllRecords, RecordDefaults,
    ::testing::Values(
        Case<ResourceList>("ResourceList", [](const ResourceList& r) { return r.Resources.empty() && r.count == 0; }),
        Case<GameReturnData>("GameReturnData",
                             [](const GameReturnData& r) { return r.resource_id == 0 && r.Error.empty(); }),
        Case<GeneralScore>("GeneralScore", [](const GeneralScore& r) { return r.score == 0; }),
        Case<ScoreResult>("ScoreResult", [](const ScoreResult& r) { return r.scores.empty(); }),
        Case<Scores>("Scores", [](const Scores& r) { return r.user.empty() && r.score == 0; }),
        Case<ReflectionResources>("ReflectionResources",
                                  [](const ReflectionResources& r) { return r.resource.comments.empty(); }),
        Case<Reflection>("Reflection", [](const Reflection& r) { return r.comment.empty() && r.user == 0; }),
        Case<VirtualDollarsData>("VirtualDollarsData", [](const VirtualDollarsData& r) { return r.balance == 0; }),
        Case<EbookPagesData>("EbookPagesData", [](const EbookPagesData& r) { return r.pages_read == 0; })),
    [](const ::testing::TestParamInfo<RecordCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace recordstest
