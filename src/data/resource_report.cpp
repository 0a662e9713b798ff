/*
 * Reads a teacher's class report from JSON and condenses it into resources and students that can
 * be looked up by id. Parse fills ResourceData, Create builds the shared entries and attaches the
 * scores, and the getters answer from the kept report. They rely on position: a student's lists
 * run parallel to the report's resources, so resourcesList must stay in the order Create gave it.
 */
#include "src/data/resource_report.h"
#include "engine/json/record_io.h"

namespace ZeltorKorvo::Models {

using engine::json::Json;

std::optional<ResourceData> ResourceData::Parse(std::string_view text) {
    const std::optional<Json> json = engine::json::Parse(text);
    if (!json || !json->is_object()) return std::nullopt;
    // Covers the members in ResourceData's ZK_RECORD list. The three maps are not in it and are
    // read by hand below; a missing or non-object one stays empty.
    std::optional<ResourceData> report = engine::json::FromJson<ResourceData>(*json);
    if (!report) return std::nullopt;
    if (const auto it = json->find("data"); it != json->end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            UserDataA entry;
            (void)engine::json::ReadAs(value, entry);
            // The entry is set whether or not its value could be read, so the student's key stays
            // known.
            report->data.Set(key, std::move(entry));
        }
    }
    if (const auto it = json->find("completed_count"); it != json->end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            if (const auto n = engine::json::ReadValue<std::int32_t>(value)) report->complete_count.Set(key, *n);
        }
    }
    if (const auto it = json->find("score"); it != json->end() && it->is_object()) {
        for (const auto& [resourceKey, inner] : it->items()) {
            // A resource whose value is not an object still gets an empty map; scores that do not
            // read as an int32 are left out.
            OrderedMap<std::int32_t> perStudent;
            if (inner.is_object()) {
                for (const auto& [studentKey, value] : inner.items()) {
                    if (const auto n = engine::json::ReadValue<std::int32_t>(value)) perStudent.Set(studentKey, *n);
                }
            }
            report->score.Set(resourceKey, std::move(perStudent));
        }
    }
    return report;
}

SimplifiedResourceData SimplifiedResourceData::Create(const ResourceData& data) {
    SimplifiedResourceData simplified;
    // A full copy, because the getters search it after the caller's data may be gone.
    simplified.resourceData = data;
    for (const Resource1& resource : data.resources) {
        auto entry = std::make_shared<Resource2Data>();
        entry->resourceData = resource;
        const std::string key = std::to_string(resource.id);
        if (const std::int32_t* count = data.complete_count.Find(key)) entry->completedCount = *count;
        // List and map hold the same pointer, so scores added through the map below show up in the
        // list as well.
        simplified.resourcesList.push_back(entry);
        simplified.resources.Set(key, entry);
    }
    for (const UserData& student : data.students) {
        auto entry = std::make_shared<StudentData>();
        entry->studentData = student;
        simplified.studentsList.push_back(entry);
        simplified.students.Set(std::to_string(student.id), entry);
    }
    for (const auto& [resourceKey, perStudent] : data.score) {
        std::shared_ptr<Resource2Data>* resource = simplified.resources.Find(resourceKey);
        if (resource == nullptr) continue;
        for (const auto& [studentKey, value] : perStudent) {
            const std::shared_ptr<StudentData>* student = simplified.students.Find(studentKey);
            if (student == nullptr) continue;
            // A fresh copy per score, because a student has one score per resource: with 80 in
            // resource 5 and 60 in resource 6, a shared entry could keep only the last. The
            // entries in studentsList keep studentScore 0.
            StudentData scored;
            scored.studentData = (*student)->studentData;
            scored.studentScore = value;
            (*resource)->students.push_back(std::move(scored));
        }
    }
    return simplified;
}

// Compares decimal text, so "7" matches id 7 and "07" does not; with a repeated id the first
// position wins.
std::int32_t SimplifiedResourceData::GetResourceIndexById(const std::string& resourceId) const {
    for (std::size_t i = 0; i < resourcesList.size(); ++i) {
        if (std::to_string(resourcesList[i]->resourceData.id) == resourceId) return static_cast<std::int32_t>(i);
    }
    return -1;
}

bool SimplifiedResourceData::GetIsCompleted(std::int32_t studentId, std::int32_t resourceId) const {
    const std::int32_t index = GetResourceIndexById(std::to_string(resourceId));
    if (index < 0) return false;
    const UserDataA* entry = resourceData.data.Find(std::to_string(studentId));
    // With resources 40, 41 and 42, resource 41 has index 1 and the answer is completed[1]. A
    // student's list may be shorter than the resources, so the index is checked against it.
    if (entry == nullptr || static_cast<std::size_t>(index) >= entry->completed.size()) return false;
    return entry->completed[static_cast<std::size_t>(index)];
}

std::int32_t SimplifiedResourceData::GetScore(std::int32_t studentId, std::int32_t resourceId) const {
    const std::int32_t index = GetResourceIndexById(std::to_string(resourceId));
    if (index < 0) return -1;
    const UserDataA* entry = resourceData.data.Find(std::to_string(studentId));
    // Returning -1 sets a missing score apart from a real score of 0.
    if (entry == nullptr || static_cast<std::size_t>(index) >= entry->score.size()) return -1;
    return entry->score[static_cast<std::size_t>(index)];
}

std::string SimplifiedResourceData::GetReflection(std::int32_t studentId, std::int32_t resourceId) const {
    const std::int32_t index = GetResourceIndexById(std::to_string(resourceId));
    if (index < 0) return "";
    const UserDataA* entry = resourceData.data.Find(std::to_string(studentId));
    if (entry == nullptr || static_cast<std::size_t>(index) >= entry->reflection.size()) return "";
    return entry->reflection[static_cast<std::size_t>(index)];
}

}  // namespace ZeltorKorvo::Models
