/*
 * Maps role, connection, grade and saved game to a destination without side effects; ForUser
 * delegates students to ForStudent.
 */
#include "src/accounts/screens/start_routing.h"

namespace ZeltorKorvoGames::UI::Screens {

StartRouting::Route StartRouting::ForStudent(int grade, GameID savedGame) {
    // The grade is checked first, so a saved game doesn't count without one: grade -10 leads to
    // the grade choice whatever is saved.
    if (!HasGrade(grade)) return {Destination::GradeSelection, GameID::noGame};
    if (savedGame == GameID::noGame || savedGame == GameID::tickrush) return {Destination::GameSelection, GameID::noGame};
    return {Destination::ResourceList, savedGame};
}

StartRouting::Route StartRouting::ForUser(const std::string& userType, bool online, int grade, GameID savedGame) {
    if (userType == "Teacher") {
        if (online) return {Destination::TeacherDashboard, GameID::noGame};
        return {Destination::ResourceList, GameID::Kartlane};
    }
    if (userType == "Parent") return {Destination::ParentClass, GameID::noGame};
    if (userType == "Student") return ForStudent(grade, savedGame);
    // The default route, with destination None.
    return {};
}

}  // namespace ZeltorKorvoGames::UI::Screens
