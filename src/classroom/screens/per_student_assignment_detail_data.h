#pragma once

#include "src/data/screen_resource.h"
#include "src/ui/screen_data.h"

// The resource being played from the per-student screen, kept in the screen history so
// that the way back from the game shows it again with the status it was opened with.
class PerStudentAssignmentDetailData : public ScreenData {
public:
    ZeltorKorvoGames::Core::Resource resource;
    // The status the student row handed over (the review rule applied).
    std::uint32_t handedStatus = 0;
};
