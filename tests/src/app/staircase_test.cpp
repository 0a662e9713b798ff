// The folders of src/ form a staircase: a folder includes only folders on lower floors,
// and two features on one floor do not include each other. This test reads every
// `#include "src/..."` line of src/ and fails on an include that runs up or sideways.
//
// One rule for the second UI generation: in every feature, its screens, their view
// interfaces (`I...View`) and presenters, and the classes that only they use, sit in the
// feature's screens/ folder; the first generation's windows and what both generations
// share stay at the feature's top. A class of the screen kind outside screens/ fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

// The floors of the house plan, top to bottom. Every folder below games/ that is not the
// shell is a game, one floor above the shell.
const std::map<std::string, int>& Floors() {
    static const std::map<std::string, int> floors = {
        {"app", 10},         {"devtools", 9}, {"accounts", 8}, {"resources", 8}, {"classroom", 8},
        {"authoring", 8},    {"games/shell", 7}, {"ui", 6},    {"core", 5},      {"storage", 4},
        {"media", 3},        {"web", 2},      {"data", 1},
    };
    return floors;
}

constexpr int kGameFloor = 8;

// The feature folder of a path below src/ ("src/games/quizmore/x.h" -> "games/quizmore").
std::string FolderOf(const std::string& path) {
    std::string rest = path.rfind("src/", 0) == 0 ? path.substr(4) : path;
    const auto slash = rest.find('/');
    if (slash == std::string::npos) return {};
    std::string first = rest.substr(0, slash);
    if (first != "games") return first;
    const auto next = rest.find('/', slash + 1);
    if (next == std::string::npos) return {};
    return rest.substr(0, next);
}

std::optional<int> FloorOf(const std::string& folder) {
    const auto& floors = Floors();
    if (auto it = floors.find(folder); it != floors.end()) return it->second;
    if (folder.rfind("games/", 0) == 0 && folder.size() > 6) return kGameFloor;
    return std::nullopt;
}

// Why `from` may not include `to` ("" when it may).
std::string Breach(const std::string& from, const std::string& to) {
    if (from == to) return {};
    const auto a = FloorOf(from);
    const auto b = FloorOf(to);
    if (!a) return "the folder " + from + " has no floor";
    if (!b) return "the folder " + to + " has no floor";
    if (*b > *a) return "runs up from floor " + std::to_string(*a) + " to floor " + std::to_string(*b);
    if (*b == *a) return "joins two features of floor " + std::to_string(*a);
    return {};
}

struct Include {
    std::string file;  // relative to the source root
    int line = 0;
    std::string target;
};

std::vector<Include> AppIncludes(const std::filesystem::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"(src/[^"]+)\")");
    std::vector<Include> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            if (text.find("#") == std::string::npos) continue;
            std::smatch m;
            if (std::regex_search(text, m, include)) {
                out.push_back({std::filesystem::relative(entry.path(), root).generic_string(), number, m[1].str()});
            }
        }
    }
    return out;
}

TEST(Staircase, FolderOfAPath) {
    EXPECT_EQ(FolderOf("src/core/zeltor_lib.h"), "core");
    EXPECT_EQ(FolderOf("src/games/shell/game_events.h"), "games/shell");
    EXPECT_EQ(FolderOf("src/games/quizmore/game_ui.cpp"), "games/quizmore");
    EXPECT_EQ(FolderOf("src/games/stray.h"), "");
    EXPECT_EQ(FolderOf("src/top.h"), "");
}

TEST(Staircase, TheRuleOfTheFloors) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"app", "games/quizmore", true},      {"core", "web", true},           {"ui", "core", true},
        {"games/quizmore", "games/shell", true}, {"resources", "games/shell", true}, {"data", "data", true},
        {"core", "ui", false},                {"storage", "core", false},      {"data", "web", false},
        {"games/shell", "resources", false},  {"resources", "classroom", false},
        {"games/quizmore", "games/other", false}, {"devtools", "app", false},  {"core", "nowhere", false},
        {"nowhere", "data", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Breach(c.from, c.to).empty(), c.allowed) << c.from << " -> " << c.to << ": " << Breach(c.from, c.to);
    }
}

TEST(Staircase, NoIncludeOfSrcRunsUpOrSideways) {
    const std::filesystem::path root = ZK_SOURCE_DIR;
    const auto includes = AppIncludes(root);
    ASSERT_GT(includes.size(), 100u) << "the scan found no app sources under " << root;
    for (const auto& inc : includes) {
        const std::string from = FolderOf(inc.file);
        const std::string to = FolderOf(inc.target);
        const std::string why = Breach(from, to);
        EXPECT_TRUE(why.empty()) << inc.file << ":" << inc.line << " includes " << inc.target << ": " << why;
    }
}

// Whether a class definition line names a class of the screen UI: a screen, a view
// interface or a presenter. Forward declarations (ending in ';') are not definitions.
bool DefinesScreenClass(const std::string& line) {
    static const std::regex definition(R"(^\s*class\s+(\w+)\b([^;]*)$)");
    static const std::regex view(R"(^I[A-Z]\w*View$)");
    std::smatch m;
    if (!std::regex_search(line, m, definition)) return false;
    const std::string name = m[1].str();
    const std::string rest = m[2].str();
    const bool presenter = name.size() > 9 && name.compare(name.size() - 9, 9, "Presenter") == 0;
    return presenter || std::regex_match(name, view) || rest.find("public ZeltorScreen") != std::string::npos;
}

TEST(Staircase, WhatCountsAsAScreenClass) {
    struct Case {
        const char* line;
        bool screen;
    };
    const Case cases[] = {
        {"class LoginScreen : public ZeltorScreen, public ILoginScreenView {", true},
        {"class ILoginScreenView {", true},
        {"class StartScreenPresenter {", true},
        {"class ZeltorScreen {", false},
        {"class LoginWindow : public Window {", false},
        {"class IAutologinView;", false},
        {"class Presenter {", false},
        {"class IView {", false},
        {"// class FakePresenter {", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefinesScreenClass(c.line), c.screen) << c.line;
    }
}

TEST(Staircase, ScreenClassesSitInAScreensFolder) {
    const std::filesystem::path root = ZK_SOURCE_DIR;
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        const std::string file = std::filesystem::relative(entry.path(), root).generic_string();
        // The screen framework itself lives in ui/.
        if (FolderOf(file) == "ui") continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            if (!DefinesScreenClass(text)) continue;
            ++found;
            EXPECT_NE(file.find("/screens/"), std::string::npos)
                << file << ":" << number << " defines a class of the screen UI outside a screens/ folder";
        }
    }
    EXPECT_GT(found, 10) << "the scan found no screen classes under " << root;
}

}  // namespace
