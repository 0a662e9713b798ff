#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/data/assigned_student_data.h"
#include "src/data/classroom_records.h"

// What one student row of the class-room screens shows.
struct AssignedKidData {
    // Path below the web site's root.
    std::string avatar;
    std::string studentName;
    std::string studentLastName;
    // Absent when the student wrote none.
    std::optional<std::string> studentReflection;
    std::int32_t studentPercent = 0;
    // The number is a game's points, not a share out of a hundred (a level or a teacher's mark).
    bool scoreIsPoints = false;
    std::int32_t studentID = 0;
    // The status of the resource the student made for a spark; 0 when none.
    std::int32_t resourceStatus = 0;
    // True when the student has a resource of its own.
    bool isSpark = false;

    // A student of a class room: the level stands for the score, no reflection.
    static AssignedKidData FromKid(const ZeltorKorvo::Models::KidData& kid) {
        AssignedKidData data;
        data.avatar = kid.avatar;
        data.studentName = kid.firstname;
        data.studentLastName = kid.lastname;
        data.studentPercent = kid.student_levels.student;
        data.studentID = kid.id;
        return data;
    }

    // A student of an assignment, with the resource made for it when there is one.
    static AssignedKidData FromStudent(const ZeltorKorvoGames::Core::Models::AssignedStudentData& student) {
        AssignedKidData data;
        data.avatar = student.user_obj.new_avatar;
        data.studentName = student.user_obj.firstname;
        data.studentLastName = student.user_obj.lastname;
        data.studentPercent = student.resource.score;
        data.studentReflection = student.message;
        data.studentID = student.user_obj.id;
        if (student.resource.id > 0) {
            data.resourceStatus = student.resource.status_obj.id;
            data.isSpark = true;
        }
        return data;
    }
};
