#pragma once

// Keys under which screens keep their history records. Each key is also the name under
// which that screen is registered in the ScreenManager, so a stored key can be handed to
// ScreenManager::ChangeTo unchanged.
struct ScreenName {
    static constexpr const char* ResourceListScreen = "ResourceList";
    static constexpr const char* TeacherClassDetail = "ClassroomDetails";
    static constexpr const char* PerStudentAssignmentDetail = "PerStudentAssignmentDetails";
    static constexpr const char* AssignedResourceDetail = "AssignedResourcesScreenDetails";
    static constexpr const char* Assignedresources = "AssignedResourcesScreen";
    // The game-selection screen keeps no history; the way back from Tickrush changes to
    // it under this name.
    static constexpr const char* GameSelectionScreen = "GameSelection";
};
