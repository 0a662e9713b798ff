/*
 * Both getters return a reference into the record itself, so the text is valid only while that
 * record lives unchanged.
 */
#include "src/data/catalogue_records.h"

#include "src/data/classroom_records.h"

namespace ZeltorKorvo::Models {

const std::string& ClassesTypes::GetName(std::string_view language) const {
    return language == "es" ? name_es : name;
}

const std::string& GradeSubjects2::GetName(std::string_view language) const {
    return language == "es" ? name_es : name;
}

}  // namespace ZeltorKorvo::Models
