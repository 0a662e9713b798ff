#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace zeltor::service {

class CallContext;

using Json = nlohmann::ordered_json;

// Each reply record of a user is written by its own writer, because the same field has other
// JSON types in different records (group is a text in UserData, a number in KidData).
// The writers never emit null: texts are "", numbers 0, lists [] and nested records present.
// relativeAvatar: avatar addresses relative to the base (reports) instead of absolute.
Json UserDataJson(CallContext& ctx, int64_t userId, bool relativeAvatar);
Json KidDataJson(CallContext& ctx, int64_t userId);
Json UserDataV2Json(CallContext& ctx, int64_t userId);
Json UserData2Json(CallContext& ctx, int64_t userId);
// The grade record nested in resources and students; all zero/"" for grade 0.
Json GradeJson(CallContext& ctx, int64_t gradeId);
Json SubjectJson(CallContext& ctx, int64_t subjectId);
// The grade's English name ("1st"), "" for none.
std::string GradeName(CallContext& ctx, int64_t gradeId);

}  // namespace zeltor::service
