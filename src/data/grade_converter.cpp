/*
 * Answers grade lookups from one constant table that ties each service id to a name, a label and a
 * localization key. The getters by id share one search and give an empty string when it finds no
 * row, while the label lookup searches the same rows the other way.
 */
#include "src/data/grade_converter.h"

#include <array>
#include <string_view>

namespace {

struct GradeRow {
    std::int32_t id;
    std::string_view name;
    std::string_view label;
    std::string_view key;
};

constexpr std::array<GradeRow, 14> kGrades = {{
    {GradeID::Prek, "prek", "PreK", "prek_grade_bar"},
    {GradeID::K, "k", "k", "kinder_grade_bar"},
    {GradeID::Grade_1st, "1", "1st", "1_grade_bar"},
    {GradeID::Grade_2nd, "2", "2nd", "2_grade_bar"},
    {GradeID::Grade_3rd, "3", "3rd", "3_grade_bar"},
    {GradeID::Grade_4th, "4", "4th", "4_grade_bar"},
    {GradeID::Grade_5th, "5", "5th", "5_grade_bar"},
    {GradeID::Grade_6th, "6", "6th", "6_grade_bar"},
    {GradeID::Grade_7th, "7", "7th", "7_grade_bar"},
    {GradeID::Grade_8th, "8", "8th", "8_grade_bar"},
    {GradeID::Grade_9th, "9", "9th", "9_grade_bar"},
    {GradeID::Grade_10th, "10", "10th", "10_grade_bar"},
    {GradeID::Grade_11th, "11", "11th", "11_grade_bar"},
    {GradeID::Grade_12th, "12", "12th", "12_grade_bar"},
}};

// Searches instead of computing an index because the ids have a gap: 5th grade is 11 and 6th is
// 13. The pointer leads into the constant table and stays valid.
const GradeRow* Find(std::int32_t id) {
    for (const auto& row : kGrades) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

}  // namespace

std::string GradeConverter::GetGradeNameByID(std::int32_t id) {
    const GradeRow* row = Find(id);
    return row != nullptr ? std::string(row->name) : std::string();
}

std::string GradeConverter::GetGradeNameByID2(std::int32_t id) {
    const GradeRow* row = Find(id);
    return row != nullptr ? std::string(row->label) : std::string();
}

std::string GradeConverter::GetGradeKeyByID2(std::int32_t id) {
    const GradeRow* row = Find(id);
    return row != nullptr ? std::string(row->key) : std::string();
}

std::int32_t GradeConverter::GetGradeIDByName(const std::string& label) {
    for (const auto& row : kGrades) {
        // Compares the label, not the name: "1st" gives 7, while "1" gives -1.
        if (row.label == label) return row.id;
    }
    return -1;
}

std::vector<GradeConverter::GradeList> GradeConverter::GetListOfGrades() {
    std::vector<GradeList> list{{"all", -1, -1000}, {"preK", GradeID::Prek, -1}};
    // Starts at 1 because preK was added by hand above. Subtracting 1 makes the widget's id the
    // school grade: "k" at row 1 gets 0, "6" at row 7 gets 6 with old_id 13, and "12" at row 13
    // gets 12. This holds only while the rows stay in grade order with preK first.
    for (std::size_t i = 1; i < kGrades.size(); ++i) {
        list.push_back({std::string(kGrades[i].name), kGrades[i].id, static_cast<std::int32_t>(i) - 1});
    }
    return list;
}
