/*
 * Turns the teacher's report for one class into rows of resources and students, then completes the
 * students' messages with further requests. The rows go to the caller first, and the reflections
 * are written afterwards into the same student objects, which the rows and the pending requests
 * share. The raw report is also kept on the adapter for GetResourceData.
 */
#include "src/core/resource_downloader_adapter.h"

#include <map>
#include <optional>

#include "engine/core/log.h"
#include "src/data/assigned_item_data.h"
#include "src/data/resource_report.h"
#include "src/web/web_api.h"

using ZeltorKorvoGames::Core::Models::AssignedItemData;
using ZeltorKorvoGames::Core::Models::AssignedStudentData;

namespace {

// Fills each waiting student's message with the comment of the last reflection of its
// user name, unless the report already gave the reflection sent with the completion.
void FillReflections(const std::vector<ZeltorKorvo::Models::Reflection>& reflections,
                     const std::vector<std::pair<std::string, std::shared_ptr<AssignedStudentData>>>& students) {
    // Only the count: comments and user names are the students' own and stay out of the log.
    engine::Log::Info("reflections count:" + std::to_string(reflections.size()));
    for (const auto& [username, student] : students) {
        if (!student->message.empty()) continue;
        // The loop runs on after a match, so comments "a" and then "b" under one user name leave
        // "b".
        for (const auto& reflection : reflections) {
            if (reflection.username == username) student->message = reflection.comment;
        }
    }
}

}  // namespace

void ResourceDownloaderAdapter::GetAssignmentData(
    int classID, std::function<void(std::shared_ptr<std::vector<AssignedItemData>>)> onComplete,
    std::function<void(const ErrorInfo&)>) {
    // The answer's callback writes to this adapter and calls through api again, so both must still
    // exist when the report arrives.
    auto* api = webAPI;
    if (api == nullptr) return;
    api->GetTeachersAssignmentsResource(
        classID, 5,
        [this, api, classID, onComplete = std::move(onComplete)](const ZeltorKorvo::Models::SimplifiedResourceData& report) {
            // Stored before the empty check, so an empty report also replaces the one kept from an
            // earlier call.
            resourceData = std::make_shared<ZeltorKorvo::Models::SimplifiedResourceData>(report);
            // A class without resources is reported as a null pointer, not as an empty vector, so
            // onComplete has to test for it.
            if (report.resourcesList.empty()) {
                if (onComplete) onComplete(nullptr);
                return;
            }
            auto rows = std::make_shared<std::vector<AssignedItemData>>();
            // The students waiting for each resource's reflections, with their user names.
            std::map<int, std::vector<std::pair<std::string, std::shared_ptr<AssignedStudentData>>>> waiting;
            for (const auto& entry : report.resourcesList) {
                const auto& resource = entry->resourceData;
                AssignedItemData row;
                row.title = resource.title;
                row.description = resource.description;
                row.icon = resource.icon;
                row.resourceID = resource.id;
                row.completedCount = entry->completedCount;
                row.totalStudents = std::to_string(entry->GetNumberOfStudents());
                row.resourceKey = std::to_string(resource.id);
                for (const auto& studentEntry : entry->students) {
                    const auto& who = studentEntry.studentData;
                    auto student = std::make_shared<AssignedStudentData>();
                    student->assignment_title = resource.title;
                    student->assignment_type_id = -1;
                    student->myclass = -1;
                    student->resource.score = studentEntry.studentScore;
                    student->user = who.id;
                    student->user_obj.firstname = who.firstname;
                    student->user_obj.lastname = who.lastname;
                    student->user_obj.id = who.id;
                    student->user_obj.new_avatar = who.new_avatar;
                    student->user_obj.grade = who.grade;
                    student->resourceKey = row.resourceKey;
                    // An empty message here marks the student as still open; FillReflections skips
                    // those that already have text.
                    student->message = report.GetReflection(who.id, resource.id);
                    // The shared pointer is copied into the waiting list before the next line
                    // moves it into the row. Swapping the two lines would queue a null student.
                    waiting[resource.id].emplace_back(who.username, student);
                    row.AddStudent(std::move(student));
                }
                rows->push_back(std::move(row));
            }
            engine::Log::Info("CLASS_ID: " + std::to_string(classID) + " " + std::to_string(report.resourcesList.size()));
            // The caller gets the rows before a reflection is requested and is not called again
            // when one arrives; later text simply appears in the student objects it already holds.
            if (onComplete) onComplete(rows);
            // The map groups students by resource id, so two report entries for resource 8 lead to
            // one request that serves the students of both. Each list is moved into its callback,
            // which keeps the students alive until the answer comes.
            for (auto& [resourceId, students] : waiting) {
                api->GetReflection(resourceId,
                                   [students = std::move(students)](
                                       const std::optional<std::vector<ZeltorKorvo::Models::Reflection>>& list) {
                                       // Without a list the messages stay as the report left them.
                                       if (list) FillReflections(*list, students);
                                   });
            }
        });
}
