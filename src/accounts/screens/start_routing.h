#pragma once

#include <string>

#include "src/data/game_id.h"

namespace ZeltorKorvoGames::UI::Screens {

// The first screen of a signed-in user, by role, the stored grade and the saved game.
class StartRouting {
public:
    enum class Destination { None, TeacherDashboard, ResourceList, GameSelection, GradeSelection, ParentClass };
    struct Route {
        Destination destination = Destination::None;
        // The game the resource list is asked for (ResourceList only).
        GameID game = GameID::noGame;
        bool operator==(const Route&) const = default;
    };

    // The grade stored when the user never chose one.
    static constexpr int kNoGrade = -10;
    // Any stored grade id counts as chosen; only the "none" marker does not.
    static bool HasGrade(int grade) { return grade >= -9; }

    // A student: the list of the saved game, the game picker when no game (or Tickrush,
    // which has no list) is saved, the grade choice when no grade was chosen.
    static Route ForStudent(int grade, GameID savedGame);
    // "Teacher" (the dashboard online, the Kartlane list offline), "Parent", "Student";
    // any other type goes nowhere.
    static Route ForUser(const std::string& userType, bool online, int grade, GameID savedGame);
};

}  // namespace ZeltorKorvoGames::UI::Screens
