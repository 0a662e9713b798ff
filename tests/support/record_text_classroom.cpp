// The class room records read by the record tests.

#include "tests/src/data/record_text.h"

#include "engine/json/record_io.h"
#include "src/data/classroom_records.h"

namespace recordstest {

// The record families are split over several files so that each includes only its own record
// headers, yet the definition must stay identical to its siblings.
template <class T>
std::optional<T> ReadRecordText(std::string_view text) {
    return engine::json::FromJson<T>(text);
}

template <class T>
std::string WriteRecordText(const T& record) {
    return engine::json::ToJsonText(record);
}

using namespace ZeltorKorvo::Models;

// The line for ClassListData creates that one function only, so ClassData needs its own line to be
// read by itself. The spellings, ClassRreceivedDataList included, have to match the type names in
// the models.
template std::optional<Approvers> ReadRecordText<Approvers>(std::string_view);
template std::optional<ClassListData> ReadRecordText<ClassListData>(std::string_view);
template std::optional<ClassData> ReadRecordText<ClassData>(std::string_view);
template std::optional<KidData> ReadRecordText<KidData>(std::string_view);
template std::optional<KidGradeData> ReadRecordText<KidGradeData>(std::string_view);
template std::optional<KidLevelsData> ReadRecordText<KidLevelsData>(std::string_view);
template std::optional<ClassRreceivedDataList> ReadRecordText<ClassRreceivedDataList>(std::string_view);
template std::optional<ClassesTypesList> ReadRecordText<ClassesTypesList>(std::string_view);
template std::optional<ClassesTypes> ReadRecordText<ClassesTypes>(std::string_view);

}  // namespace recordstest
