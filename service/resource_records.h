#pragma once

#include <cstdint>

#include "service/user_records.h"

namespace zeltor::service {

// The Resource record of a stored, not deleted resource. withQuestions adds its questions in
// playing order with their answers; lists leave "questions" empty. The assignment fields
// (assigned, due_date, assigned_by, message, sparkID) describe the caller's open assignment of it.
Json ResourceJson(CallContext& ctx, int64_t resourceId, bool withQuestions);
// The v2 resource record inside assignment lists.
Json ResourceV2Json(CallContext& ctx, int64_t resourceId);
// The resource is stored, not deleted and the caller may see it: a resource that is not approved
// or public (a draft, one under review or rejected) is shown only to its author, its approvers
// and the people an assignment of it links (its students, its assigner); to anyone else it
// does not exist.
bool ResourceExists(CallContext& ctx, int64_t resourceId);
// The resource exists and the caller owns it; 404 otherwise.
void RequireOwnResource(CallContext& ctx, int64_t resourceId);
// "single" 1, "multiple" 2, a decimal text as itself, anything else 1.
int64_t AnswerTypeNumber(const std::string& text);

}  // namespace zeltor::service
