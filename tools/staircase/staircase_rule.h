#pragma once

#include <optional>
#include <string>

namespace staircase {

// The floors of src/: a folder may include or forward-declare only what folders on lower
// floors hold, and two features on one floor do not reach each other. Every folder below
// games/ other than the shell is a game, one floor above the shell.
class StaircaseRule {
public:
    // The feature folder of a path below src/ ("src/games/quizmore/x.h" -> "games/quizmore");
    // "" for a file that sits in no feature folder.
    static std::string FolderOf(const std::string& path);
    // The floor of a feature folder, 1 (data) to 10 (app); none for a folder the plan lacks.
    static std::optional<int> FloorOf(const std::string& folder);
    // Why `from` may not reach `to`, or "" when it may.
    static std::string Breach(const std::string& from, const std::string& to);
};

}  // namespace staircase
