#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The service's grade ids.
struct GradeID {
    static constexpr std::int32_t Prek = 5;
    static constexpr std::int32_t K = 6;
    static constexpr std::int32_t Grade_1st = 7;
    static constexpr std::int32_t Grade_2nd = 8;
    static constexpr std::int32_t Grade_3rd = 9;
    static constexpr std::int32_t Grade_4th = 10;
    static constexpr std::int32_t Grade_5th = 11;
    static constexpr std::int32_t Grade_6th = 13;
    static constexpr std::int32_t Grade_7th = 14;
    static constexpr std::int32_t Grade_8th = 15;
    static constexpr std::int32_t Grade_9th = 16;
    static constexpr std::int32_t Grade_10th = 17;
    static constexpr std::int32_t Grade_11th = 18;
    static constexpr std::int32_t Grade_12th = 19;
};

// Names, labels and localization keys of the service's grades. Ids outside the table give
// "" (names) or -1 (ids).
class GradeConverter {
public:
    // One grade of the search widget's list: old_id the service's id, id the widget's.
    struct GradeList {
        std::string key;
        std::int32_t old_id = 0;
        std::int32_t id = 0;
    };

    static std::string GetGradeNameByID(std::int32_t id);
    // The label ("PreK", "1st").
    static std::string GetGradeNameByID2(std::int32_t id);
    // The localization key ("1_grade_bar").
    static std::string GetGradeKeyByID2(std::int32_t id);
    // The id of a label of GetGradeNameByID2, compared exactly.
    static std::int32_t GetGradeIDByName(const std::string& label);
    static std::vector<GradeList> GetListOfGrades();
};
