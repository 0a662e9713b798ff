/*
 * Checks how the service's grade ids turn into a short name, a display label and a text key, and
 * how a label turns back into an id. It also covers the grade list used for searching, which pairs
 * the service ids with a second numbering.
 */
#include "src/data/grade_converter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row per id: name is compared with GetGradeNameByID, label with GetGradeNameByID2 and key
// with GetGradeKeyByID2. Empty strings mean that the id has no grade.
struct GradeCase {
    int id;
    const char* name;
    const char* label;
    const char* key;
};

TEST(GradeConverter, EveryServiceGradeHasItsNameLabelAndKeyAndOtherIdsHaveNone) {
    // The ids have a gap at 12, so no single offset gives the grade: 11 minus 6 is 5th, but 13
    // minus 7 is 6th.
    const std::vector<GradeCase> cases = {
        {4, "", "", ""},
        {5, "prek", "PreK", "prek_grade_bar"},
        {6, "k", "k", "kinder_grade_bar"},
        {7, "1", "1st", "1_grade_bar"},
        {8, "2", "2nd", "2_grade_bar"},
        {9, "3", "3rd", "3_grade_bar"},
        {10, "4", "4th", "4_grade_bar"},
        {11, "5", "5th", "5_grade_bar"},
        {12, "", "", ""},
        {13, "6", "6th", "6_grade_bar"},
        {14, "7", "7th", "7_grade_bar"},
        {15, "8", "8th", "8_grade_bar"},
        {16, "9", "9th", "9_grade_bar"},
        {17, "10", "10th", "10_grade_bar"},
        {18, "11", "11th", "11_grade_bar"},
        {19, "12", "12th", "12_grade_bar"},
        {20, "", "", ""},
        {-1, "", "", ""},
        {0, "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GradeConverter::GetGradeNameByID(c.id), c.name) << c.id;
        EXPECT_EQ(GradeConverter::GetGradeNameByID2(c.id), c.label) << c.id;
        EXPECT_EQ(GradeConverter::GetGradeKeyByID2(c.id), c.key) << c.id;
        // Every label leads back to its id.
        if (*c.label != '\0') {
            // Rows without a label are left out, because an empty label gives -1 and not the id it
            // was looked up from.
            EXPECT_EQ(GradeConverter::GetGradeIDByName(c.label), c.id) << c.label;
        }
    }
}

// Neither case nor blanks are evened out, and a miss gives -1. The short name prek is therefore
// not accepted in place of the label PreK.
TEST(GradeConverter, LabelsAreComparedExactly) {
    EXPECT_EQ(GradeConverter::GetGradeIDByName("PreK"), GradeID::Prek);
    EXPECT_EQ(GradeConverter::GetGradeIDByName("prek"), -1);
    EXPECT_EQ(GradeConverter::GetGradeIDByName("1ST"), -1);
    EXPECT_EQ(GradeConverter::GetGradeIDByName(" 1st"), -1);
    EXPECT_EQ(GradeConverter::GetGradeIDByName(""), -1);
}

TEST(GradeConverter, TheSearchListStartsWithAllGradesAndGivesBothIds) {
    struct Row {
        const char* key;
        int service;
        int widget;
    };
    // The widget number is the grade itself, with k as 0 and preK as -1. Since -1 is taken there,
    // the entry for all grades uses -1000 in that column, while its service id is -1.
    const std::vector<Row> expected = {{"all", -1, -1000}, {"preK", 5, -1}, {"k", 6, 0},    {"1", 7, 1},
                                       {"2", 8, 2},        {"3", 9, 3},     {"4", 10, 4},   {"5", 11, 5},
                                       {"6", 13, 6},       {"7", 14, 7},    {"8", 15, 8},   {"9", 16, 9},
                                       {"10", 17, 10},     {"11", 18, 11},  {"12", 19, 12}};
    const auto list = GradeConverter::GetListOfGrades();
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].key, expected[i].key) << i;
        EXPECT_EQ(list[i].old_id, expected[i].service) << i;
        EXPECT_EQ(list[i].id, expected[i].widget) << i;
    }
}

}  // namespace
