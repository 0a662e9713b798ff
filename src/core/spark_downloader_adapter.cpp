/*
 * Asks the web layer for a teacher's spark report on one class and reshapes the reply into rows
 * for the screen UI. Each non-empty report item becomes one row, and each of its records becomes a
 * student of that row. The rows are built inside the reply handler and handed over in one shared
 * vector.
 */
#include "src/core/spark_downloader_adapter.h"

#include "engine/core/log.h"
#include "src/data/assigned_item_data.h"
#include "src/data/game_type_converter.h"
#include "src/web/web_api.h"

using ZeltorKorvoGames::Core::Models::AssignedItemData;
using ZeltorKorvoGames::Core::Models::AssignedStudentData;
using ZeltorKorvoGames::UI::Screens::GameTypeConverter;

void SparkDownloaderAdapter::GetAssignmentData(
    int classID, std::function<void(std::shared_ptr<std::vector<AssignedItemData>>)> onComplete,
    std::function<void(const ErrorInfo&)>) {
    auto* api = webAPI;
    if (api == nullptr) return;
    // The handler captures the class id and the callback but not this, so it does not rely on the
    // adapter being alive when the reply comes.
    api->GetTeachersAssignmentsSparks(
        classID, 5, [classID, onComplete = std::move(onComplete)](const ZeltorKorvo::Models::SimplifiedSparkData& report) {
            // An empty report is answered with a null pointer, so receivers must test it. A report
            // whose items all lack records gives a non-null, empty vector instead.
            if (report.items.empty()) {
                if (onComplete) onComplete(nullptr);
                return;
            }
            auto rows = std::make_shared<std::vector<AssignedItemData>>();
            for (const auto& [key, item] : report.items) {
                // Without a record there is nothing to take the title, date or resource from, and
                // front() on an empty list would be undefined.
                if (item.data.empty()) continue;
                // The columns shared by the whole assignment are read from the first record alone.
                const auto& first = item.data.front();
                AssignedItemData row;
                row.title = first.assignment_title;
                row.description = first.message;
                row.resourceID = first.resource.id;
                row.completedCount = item.completeCount;
                // The total is the report's own count, not the number of students added below, so
                // the two may differ.
                row.totalStudents = std::to_string(item.totalCount);
                row.dueDate = first.assignment_date;
                row.gameID = GameTypeConverter::GetGameIDByName(first.assignment_type);
                // Must be set before the loop below, which copies it into each student.
                row.resourceKey = GameTypeConverter::GetNumbers(key);
                row.resourceStatus = first.resource.status_obj.id;
                for (const auto& record : item.data) {
                    auto student = std::make_shared<AssignedStudentData>();
                    student->assignment_date = record.assignment_date;
                    student->assignment_title = record.assignment_title;
                    student->assignment_type = record.assignment_type;
                    student->assignment_type_id = record.assignment_type_id;
                    student->date = record.date;
                    student->myclass = record.myclass;
                    student->resource = record.resource;
                    student->user = record.user;
                    student->user_obj = record.user_obj;
                    // A student's message is the resource title, while the assignment's message
                    // text goes to the row's description.
                    student->message = record.resource.title;
                    student->resourceKey = row.resourceKey;
                    row.AddStudent(std::move(student));
                }
                rows->push_back(std::move(row));
            }
            engine::Log::Info("CLASS_ID: " + std::to_string(classID) + " " + std::to_string(report.items.size()));
            if (onComplete) onComplete(rows);
        });
}
