#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "src/data/model.h"
#include "src/data/resource.h"

namespace ZeltorKorvo::Models {

// The user inside the service's version-2 resource and assignment records.
struct UserDataV2 {
    std::int32_t id = 0;
    std::string first_name;
    std::string last_name;
    std::string username;
    std::string avatar;
};
ZK_RECORD(UserDataV2, id, first_name, last_name, username, avatar)

struct AssignementType {
    std::string name;
    std::int32_t id = 0;
    std::string icon;
};
ZK_RECORD(AssignementType, name, id, icon)

struct AssigmentResult;

// The resource inside an assignment.
struct ResourceV2 {
    std::int32_t id = 0;
    std::string created_at;
    std::string updated_at;
    UserDataV2 user;
    std::string type_name;
    std::string title;
    std::string description;
    std::int32_t language_id = 0;
    std::int32_t order = 0;
    std::string icon;
    std::uint32_t view_count = 0;
    std::uint32_t highfive_count = 0;
    bool has_highfive = false;
    std::string game;
    bool is_winner = false;
    std::string complete_date;
    std::string message;
    std::uint32_t reflection_count = 0;

    // A first-generation resource for the assignment that holds this one; its questions
    // stay empty (the game loads them by id).
    Resource ConvertToResourceV1(const AssigmentResult& assignment) const;
};
ZK_RECORD(ResourceV2, id, created_at, updated_at, user, type_name, title, description, language_id, order, icon,
          view_count, highfive_count, has_highfive, game, is_winner, complete_date, message, reflection_count)

// One assignment of the signed-in student.
struct AssigmentResult {
    std::int32_t id = 0;
    std::int32_t myclass = 0;
    std::string assignment_title;
    ResourceV2 resource;
    std::string date;
    std::string message;
    UserDataV2 assigned_by_user;
    AssignementType assignment_type;
    std::string assignment_date;
    bool is_spark_assignment = false;
    std::string completed_date;
    std::int32_t score = 0;
    std::int32_t resource_id = 0;
    bool completed = false;
    std::uint32_t assigned_by = 0;
};
ZK_RECORD(AssigmentResult, id, myclass, assignment_title, resource, date, message, assigned_by_user, assignment_type,
          assignment_date, is_spark_assignment, completed_date, score, resource_id, completed, assigned_by)

// The reply of the newer assignment-list request.
struct AssignmentListV2 {
    std::int32_t count = 0;
    std::string next;
    std::vector<AssigmentResult> results;
};
ZK_RECORD(AssignmentListV2, count, next, results)

// The reply of the first-generation assignment request.
struct AssignmentsListV2 {
    std::int32_t count = 0;
    std::string Error;
    std::vector<Resource> Assignments;

    // The same assignments as a resource list with the same count.
    ResourceList ToResourceList() const;
};
ZK_RECORD(AssignmentsListV2, count, Error, Assignments)

}  // namespace ZeltorKorvo::Models
