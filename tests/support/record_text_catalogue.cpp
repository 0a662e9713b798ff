// The catalogue, picture bank and score records read by the record tests.

#include "tests/src/data/record_text.h"

#include "engine/json/record_io.h"
#include "src/data/catalogue_records.h"
#include "src/data/score_records.h"

namespace recordstest {

// The sibling record_text files define this same template in the same namespace. The language
// allows that only while the copies stay token for token the same, so a change here has to be made
// in the others too.
template <class T>
std::optional<T> ReadRecordText(std::string_view text) {
    // The optional is passed on exactly as FromJson gives it; nothing is checked, defaulted or
    // reported at this level.
    return engine::json::FromJson<T>(text);
}

template <class T>
std::string WriteRecordText(const T& record) {
    return engine::json::ToJsonText(record);
}

using namespace ZeltorKorvo::Models;

// The using-directive above lets these bare record names resolve, so the list has to stay below
// it. Types whose names differ by one digit, such as GradeSubjects and GradeSubjects2, are
// separate types, and instantiating the reader of one creates nothing for the other.
template std::optional<GradeSubjectsList> ReadRecordText<GradeSubjectsList>(std::string_view);
template std::optional<GradeSubjects> ReadRecordText<GradeSubjects>(std::string_view);
template std::optional<GradeSubjectsList2> ReadRecordText<GradeSubjectsList2>(std::string_view);
template std::optional<GradeSubjects2> ReadRecordText<GradeSubjects2>(std::string_view);
template std::optional<ResourcesGradeList> ReadRecordText<ResourcesGradeList>(std::string_view);
template std::optional<ResourcesGrade> ReadRecordText<ResourcesGrade>(std::string_view);
template std::optional<GraphicsBankCategoryListData> ReadRecordText<GraphicsBankCategoryListData>(std::string_view);
template std::optional<GraphicsBankCategoryData> ReadRecordText<GraphicsBankCategoryData>(std::string_view);
template std::optional<GraphicsBankListData> ReadRecordText<GraphicsBankListData>(std::string_view);
template std::optional<GraphicsBankData> ReadRecordText<GraphicsBankData>(std::string_view);
template std::optional<SchoolList> ReadRecordText<SchoolList>(std::string_view);
template std::optional<GeneralScore> ReadRecordText<GeneralScore>(std::string_view);
template std::optional<ScoreResult> ReadRecordText<ScoreResult>(std::string_view);
template std::optional<Scores> ReadRecordText<Scores>(std::string_view);
template std::optional<ReflectionResources> ReadRecordText<ReflectionResources>(std::string_view);
template std::optional<Reflection> ReadRecordText<Reflection>(std::string_view);
template std::optional<VirtualDollarsData> ReadRecordText<VirtualDollarsData>(std::string_view);
template std::optional<EbookPagesData> ReadRecordText<EbookPagesData>(std::string_view);

}  // namespace recordstest
