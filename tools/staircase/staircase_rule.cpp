/*
 * Reduces paths to feature folders and decides from their floors whether one may reach another.
 * Callers pass both paths through FolderOf first, then hand the folders to Breach, which looks up
 * each with FloorOf.
 */
#include "tools/staircase/staircase_rule.h"

#include <map>

namespace staircase {

namespace {

const std::map<std::string, int>& Floors() {
    static const std::map<std::string, int> floors = {
        {"app", 10},      {"devtools", 9},    {"accounts", 8}, {"resources", 8}, {"classroom", 8},
        {"authoring", 8}, {"games/shell", 7}, {"ui", 6},       {"core", 5},      {"storage", 4},
        {"media", 3},     {"web", 2},         {"data", 1},
    };
    return floors;
}

constexpr int kGameFloor = 8;

}  // namespace

std::string StaircaseRule::FolderOf(const std::string& path) {
    const std::string rest = path.rfind("src/", 0) == 0 ? path.substr(4) : path;
    const auto slash = rest.find('/');
    if (slash == std::string::npos) return {};
    std::string first = rest.substr(0, slash);
    // Below games/ the next path part belongs to the name: src/games/shell/x.h gives games/shell,
    // while src/games/x.h gives "".
    if (first != "games") return first;
    const auto next = rest.find('/', slash + 1);
    if (next == std::string::npos) return {};
    return rest.substr(0, next);
}

std::optional<int> StaircaseRule::FloorOf(const std::string& folder) {
    const auto& floors = Floors();
    // The table is asked first, so games/shell keeps its 7 and does not get kGameFloor from the
    // prefix test.
    if (auto it = floors.find(folder); it != floors.end()) return it->second;
    if (folder.rfind("games/", 0) == 0 && folder.size() > 6) return kGameFloor;
    return std::nullopt;
}

std::string StaircaseRule::Breach(const std::string& from, const std::string& to) {
    // Tested before the floors, so a folder without a floor may still reach itself.
    if (from == to) return {};
    const auto a = FloorOf(from);
    const auto b = FloorOf(to);
    if (!a) return "the folder " + from + " has no floor";
    if (!b) return "the folder " + to + " has no floor";
    if (*b > *a) return "runs up from floor " + std::to_string(*a) + " to floor " + std::to_string(*b);
    if (*b == *a) return "joins two features of floor " + std::to_string(*a);
    return {};
}

}  // namespace staircase
