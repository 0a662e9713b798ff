#pragma once

#include "src/ui/screen_name.h"

// Names under which the class-room screens are registered in the ScreenManager. Those
// that keep a history record are registered under its key, so that the way back from a
// game reopens them.
struct ClassroomScreenName {
    static constexpr const char* TeacherDashboard = "TeacherDashboard";
    static constexpr const char* ClassroomDetails = ScreenName::TeacherClassDetail;
    static constexpr const char* CreateClassroom = "CreateClassroom";
    static constexpr const char* CreateStudent = "CreateStudent";
    static constexpr const char* AssignedResources = ScreenName::Assignedresources;
    static constexpr const char* AssignmentDetails = ScreenName::AssignedResourceDetail;
    static constexpr const char* PerStudentAssignmentDetail = ScreenName::PerStudentAssignmentDetail;
    static constexpr const char* CreateResource = "CreateResource";
    static constexpr const char* Start = "Start";
};
