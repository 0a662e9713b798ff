#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/data/assigned_student_data.h"
#include "src/data/game_id.h"

namespace ZeltorKorvoGames::Core::Models {

// One assignment row of the class-room screens with its students.
struct AssignedItemData {
    std::string description;
    std::string dueDate;
    UI::Screens::GameID gameID = UI::Screens::GameID::noGame;
    std::string icon;
    std::string title;
    std::int32_t completedCount = 0;
    std::string totalStudents;
    std::int32_t resourceID = 0;
    std::string resourceKey;
    std::int32_t resourceStatus = 0;
    // Shared, so that a reply arriving after the rows were handed out fills in the
    // student the screen holds.
    std::vector<std::shared_ptr<AssignedStudentData>> Students;

    const std::vector<std::shared_ptr<AssignedStudentData>>& GetUsers() const { return Students; }
    // Adds the student only when its resourceKey is the row's, compared as text.
    void AddStudent(std::shared_ptr<AssignedStudentData> student) {
        if (student && student->resourceKey == resourceKey) Students.push_back(std::move(student));
    }
};

}  // namespace ZeltorKorvoGames::Core::Models
