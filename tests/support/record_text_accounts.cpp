// The sign-in, user and resource records read and written by the record tests.

#include "tests/src/data/record_text.h"

#include "engine/json/record_io.h"
#include "src/data/resource.h"
#include "src/data/user_data.h"

namespace recordstest {

// Defined here and not in the header, so the code that calls it does not compile the JSON reader
// for each record type. It links for types that are instantiated explicitly, as below.
template <class T>
std::optional<T> ReadRecordText(std::string_view text) {
    return engine::json::FromJson<T>(text);
}

// The way back from record to text, under the same rule: the type needs an explicit instantiation.
template <class T>
std::string WriteRecordText(const T& record) {
    return engine::json::ToJsonText(record);
}

using namespace ZeltorKorvo::Models;

// A further record type needs a line of its own, or its test compiles and then fails to link.
template std::optional<LoginData> ReadRecordText<LoginData>(std::string_view);
template std::optional<LoginError> ReadRecordText<LoginError>(std::string_view);
template std::optional<UserData> ReadRecordText<UserData>(std::string_view);
template std::optional<SchoolUserData> ReadRecordText<SchoolUserData>(std::string_view);
template std::optional<Resource> ReadRecordText<Resource>(std::string_view);
template std::optional<Question> ReadRecordText<Question>(std::string_view);
template std::optional<Answer> ReadRecordText<Answer>(std::string_view);
template std::optional<SearchGameGradeData> ReadRecordText<SearchGameGradeData>(std::string_view);
template std::optional<SearchGameSubjectData> ReadRecordText<SearchGameSubjectData>(std::string_view);
template std::optional<ResourceList> ReadRecordText<ResourceList>(std::string_view);
template std::optional<GameReturnData> ReadRecordText<GameReturnData>(std::string_view);
// Resource is both read and written; the other types here are instantiated for reading.
template std::string WriteRecordText<Resource>(const Resource&);

}  // namespace recordstest
