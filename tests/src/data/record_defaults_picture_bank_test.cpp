// Picture bank, school list and sign-in error records keep their defaults on noise and on an
// empty object.

#include <gtest/gtest.h>

#include "tests/src/data/record_defaults.h"

namespace recordstest {
namespace {

using namespace ZeltorKorvo::Models;

// Runs the picture bank, school list and sign-in error records through the shared RecordDefaults
// suite. SchoolList is the case with list elements to read: kNoise gives schools a null and an
// object whose id is "x". The predicate therefore allows up to two elements and asks that those
// present have id 0, which also holds for the empty list that {} leaves. Its count is "seven" in
// the noise and must stay 0.
INSTANTIATE_TEST_SUITE_P(
    AllRecords, RecordDefaults,
    ::testing::Values(
        Case<GraphicsBankCategoryListData>("GraphicsBankCategoryListData",
                                           [](const GraphicsBankCategoryListData& r) { return r.CategoryList.empty(); }),
        Case<GraphicsBankCategoryData>("GraphicsBankCategoryData",
                                       [](const GraphicsBankCategoryData& r) { return r.icon.empty(); }),
        Case<GraphicsBankListData>("GraphicsBankListData", [](const GraphicsBankListData& r) { return r.Graphics.empty(); }),
        Case<GraphicsBankData>("GraphicsBankData", [](const GraphicsBankData& r) { return r.image.empty(); }),
        Case<SchoolList>("SchoolList",
                         [](const SchoolList& r) {
                             // Unreadable elements of a list become default elements.
                             return r.count == 0 && r.schools.size() <= 2 &&
                                    std::all_of(r.schools.begin(), r.schools.end(),
                                                [](const SchoolData& d) { return d.id == 0; });
                         }),
        Case<LoginError>("LoginError", [](const LoginError& r) { return r.error.empty(); })),
    [](const ::testing::TestParamInfo<RecordCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace recordstest
