#pragma once

// Names under which the screen UI's screens are registered in the ScreenManager. The
// accounts screens route by these names to screens that other features build.
struct AccountScreenName {
    static constexpr const char* Start = "Start";
    static constexpr const char* Login = "Login";
    static constexpr const char* CreateUser = "CreateUser";
    static constexpr const char* ForgotPassword = "ForgotPassword";
    static constexpr const char* GradeSelect = "GradeSelect";
    static constexpr const char* GameSelection = "GameSelection";
    static constexpr const char* ResourceList = "ResourceList";
    static constexpr const char* TeacherDashboard = "TeacherDashboard";
    static constexpr const char* ParentClass = "ClassroomDetails";
    static constexpr const char* EditUser = "EditUser";
};
