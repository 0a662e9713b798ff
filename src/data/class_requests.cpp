/*
 * Turns collected class and student values into request bodies: a class becomes form fields with
 * its type id as decimal text, a student becomes JSON. Neither method checks its values, so a
 * gradeID left at its default goes out as -1.
 */
#include "src/data/class_requests.h"

#include "src/data/json_util.h"

namespace ZeltorKorvo::Web {

PostData CreateClassData::GetData() const {
    PostData form;
    form.AddField("class_name", className);
    form.AddField("class_description", description);
    form.AddField("class_type_id", std::to_string(classTypeId));
    return form;
}

std::string CreateStudentData::GetJSONData() const {
    Utils::JsonUtil::Map map;
    map.emplace_back("class_id", std::int64_t{classID});
    map.emplace_back("group_id", std::int64_t{groupID});
    map.emplace_back("firstname", firstName);
    map.emplace_back("lastname", lastName);
    map.emplace_back("has_media_consent", std::string(hasMediaConsent ? "True" : "False"));
    map.emplace_back("grade_id", std::int64_t{gradeID});
    return "[" + Utils::JsonUtil::CreateJSONString(map) + "]";
}

}  // namespace ZeltorKorvo::Web
