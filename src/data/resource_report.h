#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"
#include "src/data/ordered_map.h"
#include "src/data/user_data.h"

namespace ZeltorKorvo::Models {

// Per student: parallel lists over the report's resources.
struct UserDataA {
    std::vector<std::string> resource_name;
    std::vector<bool> completed;
    std::vector<std::int32_t> score;
    // What the student wrote when completing each resource's assignment; a service that
    // does not send it leaves the list empty.
    std::vector<std::string> reflection;
};
ZK_RECORD(UserDataA, resource_name, completed, score, reflection)

struct Resource1 {
    std::int32_t id = 0;
    std::string title;
    std::string description;
    std::string cover;
    std::string file;
    std::string icon;
    std::string type;
    std::string type_image;
};
ZK_RECORD(Resource1, id, title, description, cover, file, icon, type, type_image)

// The teacher's report of a class, as read from the exercise-data reply. The three maps
// come from the JSON objects "data", "completed_count" and "score".
struct ResourceData {
    std::vector<UserData> students;
    OrderedMap<UserDataA> data;
    OrderedMap<std::int32_t> complete_count;
    std::int32_t total_count = 0;
    std::string prev;
    std::vector<std::int32_t> average;
    std::int32_t page = 0;
    std::vector<Resource1> resources;
    OrderedMap<OrderedMap<std::int32_t>> score;
    std::string next;

    // nullopt when the text is not a JSON object.
    static std::optional<ResourceData> Parse(std::string_view text);
};
ZK_RECORD(ResourceData, students, total_count, prev, average, page, resources, next)

struct ResourceStatus2 {
    std::int32_t id = 0;
    std::string name;
    std::string created_at;
    std::string updated_at;
};
ZK_RECORD(ResourceStatus2, id, name, created_at, updated_at)

struct StudentData {
    UserData studentData;
    // The student's score for the resource whose list holds this entry.
    std::int32_t studentScore = 0;
};

struct Resource2Data {
    Resource1 resourceData;
    std::vector<StudentData> students;
    std::int32_t completedCount = 0;
    ResourceStatus2 status_obj;

    std::int32_t GetNumberOfStudents() const { return static_cast<std::int32_t>(students.size()); }
};

// The condensed report. The list and the map of each kind share their entries.
struct SimplifiedResourceData {
    std::vector<std::shared_ptr<Resource2Data>> resourcesList;
    std::vector<std::shared_ptr<StudentData>> studentsList;
    ResourceData resourceData;
    OrderedMap<std::shared_ptr<StudentData>> students;
    OrderedMap<std::shared_ptr<Resource2Data>> resources;

    // Scores naming a resource or a student the report does not list are skipped.
    static SimplifiedResourceData Create(const ResourceData& data);
    // False when the report does not list the resource or has no entry for the student.
    bool GetIsCompleted(std::int32_t studentId, std::int32_t resourceId) const;
    // -1 when the report does not list the resource or has no entry for the student.
    std::int32_t GetScore(std::int32_t studentId, std::int32_t resourceId) const;
    // The reflection sent with the student's completion; empty when the report has none.
    std::string GetReflection(std::int32_t studentId, std::int32_t resourceId) const;

private:
    std::int32_t GetResourceIndexById(const std::string& resourceId) const;
};

}  // namespace ZeltorKorvo::Models
