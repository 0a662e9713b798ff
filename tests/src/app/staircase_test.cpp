// The folders of src/ form a staircase: a folder includes or forward-declares only what
// folders on lower floors hold, and two features on one floor do not reach each other.
// The build runs the same check (tools/staircase) before anything links the app; these
// tests pin its rule and its reading of sources, and run it over the checkout.
//
// One rule for the second UI generation: in every feature, its screens, their view
// interfaces (`I...View`) and presenters, and the classes that only they use, sit in the
// feature's screens/ folder; the first generation's windows and what both generations
// share stay at the feature's top. A class of the screen kind outside screens/ fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tools/staircase/source_scan.h"
#include "tools/staircase/staircase_check.h"
#include "tools/staircase/staircase_rule.h"

namespace {

using staircase::SourceScan;
using staircase::StaircaseCheck;
using staircase::StaircaseRule;

// Keeps the scan's order and any duplicates and drops the line numbers, so comparing the result
// with a literal list also pins the order in which names are reported.
std::vector<std::string> Qualified(const std::vector<SourceScan::Name>& names) {
    std::vector<std::string> out;
    for (const auto& n : names) out.push_back(n.qualified);
    return out;
}

// Under src/games/ a folder is named by two levels, elsewhere by one. A file lying directly in
// src/ or src/games/ belongs to no folder and gives an empty string.
TEST(Staircase, FolderOfAPath) {
    EXPECT_EQ(StaircaseRule::FolderOf("src/core/zeltor_lib.h"), "core");
    EXPECT_EQ(StaircaseRule::FolderOf("src/games/shell/game_events.h"), "games/shell");
    EXPECT_EQ(StaircaseRule::FolderOf("src/games/quizmore/game_ui.cpp"), "games/quizmore");
    EXPECT_EQ(StaircaseRule::FolderOf("src/games/stray.h"), "");
    EXPECT_EQ(StaircaseRule::FolderOf("src/top.h"), "");
}

// Breach returns its verdict and its reason in one string: empty means the step is allowed, any
// other text says why it is not. The test therefore compares emptiness with `allowed` and prints
// the text on a mismatch.
TEST(Staircase, TheRuleOfTheFloors) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    // Edge cases of the rule: a folder may reach itself (data to data), a game may reach
    // games/shell but not another game, and a folder name the rule does not know is a breach on
    // either side, so a new folder has to be given a floor before it can be used.
    const Case cases[] = {
        {"app", "games/quizmore", true},      {"core", "web", true},           {"ui", "core", true},
        {"games/quizmore", "games/shell", true}, {"resources", "games/shell", true}, {"data", "data", true},
        {"core", "ui", false},                {"storage", "core", false},      {"data", "web", false},
        {"games/shell", "resources", false},  {"resources", "classroom", false},
        {"games/quizmore", "games/other", false}, {"devtools", "app", false},  {"core", "nowhere", false},
        {"nowhere", "data", false},
    };
    for (const auto& c : cases) {
        const std::string why = StaircaseRule::Breach(c.from, c.to);
        EXPECT_EQ(why.empty(), c.allowed) << c.from << " -> " << c.to << ": " << why;
    }
}

TEST(Staircase, ReadsIncludesForwardDeclarationsAndDefinitionsAtNamespaceScope) {
    const std::string text = R"src(#pragma once
#include "src/data/a.h"
#  include "src/web/b.h"  // spaced
#include <vector>
// class Commented;
/* class Blocked; */
const char* kText = "class InAString;";
const char* kRaw = R"x(class InARawString; })x";
class Global;
struct ErrorInfo;
namespace ZeltorKorvo {
class User;
enum class ApprovalStatus;
enum Level : int;
namespace UI {
class WindowManager;
template <typename T> class Box;
}  // namespace UI
struct Record {
    class Nested;
    friend class Friend;
    void Use(class Elaborated* e);
};
ZK_RECORD(Record, a, b)
struct AfterMacro final : public Record {};
class [[nodiscard]] Marked {};
}  // namespace ZeltorKorvo
namespace A::B {
class Deep;
}
namespace {
class Hidden;
struct HiddenDefinition {};
}  // namespace
extern "C" {
struct Linked;
}
void Function() {
    class Local;
    struct LocalDefinition {};
}
struct ZeltorLib::Owned {};
)src";
    const SourceScan scan = SourceScan::Read(text);
    // Only quoted includes are counted, so <vector> is left out. The second one shows that spaces
    // after the # and a trailing comment do not hide an include.
    ASSERT_EQ(scan.includes.size(), 2u);
    EXPECT_EQ(scan.includes[0].target, "src/data/a.h");
    EXPECT_EQ(scan.includes[0].line, 2);
    EXPECT_EQ(scan.includes[1].target, "src/web/b.h");
    EXPECT_EQ(scan.includes[1].line, 3);
    // In source order, with namespaces joined by ::. Enums and templates count, and extern "C"
    // adds no qualifier, hence plain `Linked`. Names in comments, strings, class bodies, parameter
    // lists, function bodies and the unnamed namespace must not appear.
    const std::vector<std::string> declared = {
        "Global", "ErrorInfo", "ZeltorKorvo::User", "ZeltorKorvo::ApprovalStatus", "ZeltorKorvo::Level",
        "ZeltorKorvo::UI::WindowManager", "ZeltorKorvo::UI::Box", "A::B::Deep", "Linked",
    };
    EXPECT_EQ(Qualified(scan.forwardDeclarations), declared);
    // AfterMacro checks that a macro call with no semicolon does not swallow the struct after it,
    // and Marked that an attribute is not taken for the name. The definitions in the unnamed
    // namespace and in a function, and the one with a qualified name, are left out.
    const std::vector<std::string> defined = {"ZeltorKorvo::Record", "ZeltorKorvo::AfterMacro",
                                              "ZeltorKorvo::Marked"};
    EXPECT_EQ(Qualified(scan.definitions), defined);
    // The list comparison above does not stop the test when it fails, so this guard keeps the next
    // line from indexing an empty vector.
    ASSERT_FALSE(scan.forwardDeclarations.empty());
    EXPECT_EQ(scan.forwardDeclarations[0].line, 9);
}

// A made-up tree: each case adds one file to a small house and names the breach the check
// must report for it, or none.
TEST(Staircase, TheCheckCatchesUpwardIncludesAndForwardDeclarations) {
    // The house must be free of breaches by itself, because the cases that expect none count every
    // violation in the tree. It also supplies the definitions through which a forward declaration
    // is traced to a folder.
    const std::vector<std::pair<std::string, std::string>> house = {
        {"src/data/record.h", "#pragma once\nstruct Record {};\n"},
        {"src/core/hub.h", "#pragma once\nnamespace Z {\nclass Hub {};\n}\n"},
        {"src/ui/window_manager.h", "#pragma once\nnamespace Z::UI {\nclass WindowManager {};\n}\n"},
        {"src/resources/list.h", "#pragma once\nclass List {};\n"},
        {"src/classroom/room.h", "#pragma once\nclass Room {};\n"},
        {"src/games/shell/bus.h", "#pragma once\nclass Bus {};\n"},
    };
    struct Case {
        const char* name;
        const char* path;
        const char* text;
        const char* breach;  // the start of the expected report, or "" for none
    };
    const Case cases[] = {
        {"an include down", "src/ui/a.h", "#include \"src/core/hub.h\"\n", ""},
        {"an include up", "src/core/a.h", "\n#include \"src/ui/window_manager.h\"\n",
         "src/core/a.h:2: error: includes src/ui/window_manager.h: runs up from floor 5 to floor 6"},
        {"an include sideways", "src/resources/a.cpp", "#include \"src/classroom/room.h\"\n",
         "src/resources/a.cpp:1: error: includes src/classroom/room.h: joins two features of floor 8"},
        {"a forward declaration down", "src/ui/a.h", "namespace Z {\nclass Hub;\n}\n", ""},
        {"a forward declaration up", "src/core/a.h", "namespace Z::UI {\nclass WindowManager;\n}\n",
         "src/core/a.h:2: error: forward-declares Z::UI::WindowManager (defined in src/ui/window_manager.h): runs "
         "up from floor 5 to floor 6"},
        {"a forward declaration up, nested namespaces", "src/data/a.h",
         "namespace Z {\nnamespace UI {\nclass WindowManager;\n}\n}\n",
         "src/data/a.h:3: error: forward-declares Z::UI::WindowManager"},
        {"a forward declaration sideways", "src/games/quizmore/a.h", "class List;\n",
         "src/games/quizmore/a.h:1: error: forward-declares List (defined in src/resources/list.h): joins two "
         "features of floor 8"},
        {"a forward declaration up from the shell", "src/games/shell/a.h", "struct Room;\n",
         "src/games/shell/a.h:1: error: forward-declares Room"},
        {"a forward declaration of another namespace's name", "src/core/a.h", "class WindowManager;\n", ""},
        {"a forward declaration of an engine class", "src/data/a.h", "namespace engine {\nclass Component;\n}\n",
         ""},
        {"a forward declaration in a comment", "src/core/a.h", "// namespace Z::UI { class WindowManager; }\n", ""},
        {"a forward declaration inside a class", "src/core/a.h", "struct S {\n    friend class List;\n};\n", ""},
        {"a game reaching the shell", "src/games/quizmore/a.cpp", "#include \"src/games/shell/bus.h\"\nclass Bus;\n",
         ""},
    };
    for (const auto& c : cases) {
        // A new check for each case, so that one case's file cannot add a breach to the next.
        StaircaseCheck check;
        for (const auto& [path, text] : house) check.Add(path, text);
        check.Add(c.path, c.text);
        // Asked for only after all files are added, so the definitions in the house are known when
        // the forward declarations are judged.
        const auto violations = check.Violations();
        const std::string expected = c.breach;
        if (expected.empty()) {
            // front() is evaluated only when the expectation fails, which is when the list has an
            // element.
            EXPECT_TRUE(violations.empty()) << c.name << ": " << violations.front().ToString();
            continue;
        }
        ASSERT_EQ(violations.size(), 1u) << c.name;
        // Only the start of the report is compared, so a case may leave out the tail, as the one
        // ending in "forward-declares Room" does.
        EXPECT_EQ(violations[0].ToString().substr(0, expected.size()), expected) << c.name << ": " << violations[0].ToString();
    }
}

TEST(Staircase, NothingInSrcRunsUpOrSideways) {
    StaircaseCheck check;
    check.AddTree(ZK_SOURCE_DIR);
    // A scan that found nothing would report no violations and pass. These three lower bounds make
    // a wrong root or a reader that misses includes or declarations fail instead.
    ASSERT_GT(check.FileCount(), 100u) << "the scan found no app sources under " << ZK_SOURCE_DIR;
    ASSERT_GT(check.IncludeCount(), 1000u);
    ASSERT_GT(check.ForwardDeclarationCount(), 100u);
    // ADD_FAILURE does not end the test, so one run lists every breach.
    for (const auto& v : check.Violations()) ADD_FAILURE() << v.ToString();
}

// Whether a class definition line names a class of the screen UI: a screen, a view
// interface or a presenter. Forward declarations (ending in ';') are not definitions.
bool DefinesScreenClass(const std::string& line) {
    // The line must begin with `class`, which rules out comments and `enum class`, and hold no
    // semicolon after the name. For "class LoginScreen : public ZeltorScreen, public
    // ILoginScreenView {" the groups are LoginScreen and everything after it.
    static const std::regex definition(R"(^\s*class\s+(\w+)\b([^;]*)$)");
    static const std::regex view(R"(^I[A-Z]\w*View$)");
    std::smatch m;
    if (!std::regex_search(line, m, definition)) return false;
    const std::string name = m[1].str();
    const std::string rest = m[2].str();
    // "Presenter" has 9 letters. Asking for more than 9 excludes a class called just Presenter and
    // keeps the unsigned subtraction from wrapping. StartScreenPresenter has 20, so the comparison
    // starts at 11.
    const bool presenter = name.size() > 9 && name.compare(name.size() - 9, 9, "Presenter") == 0;
    return presenter || std::regex_match(name, view) || rest.find("public ZeltorScreen") != std::string::npos;
}

// ZeltorScreen itself is no match because only the text after the name is searched for the base
// class.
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
        // Relative to the root and with forward slashes, the form that FolderOf and the
        // "/screens/" search expect.
        const std::string file = std::filesystem::relative(entry.path(), root).generic_string();
        // The screen framework itself lives in ui/.
        if (StaircaseRule::FolderOf(file) == "ui") continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            if (!DefinesScreenClass(text)) continue;
            ++found;
            // The folder may sit at any depth below src/. The expectation is not fatal, so every
            // misplaced class is listed with its file and line.
            EXPECT_NE(file.find("/screens/"), std::string::npos)
                << file << ":" << number << " defines a class of the screen UI outside a screens/ folder";
        }
    }
    // Keeps the test from passing because nothing was recognised, for instance after a change to
    // the patterns in DefinesScreenClass.
    EXPECT_GT(found, 10) << "the scan found no screen classes under " << root;
}

}  // namespace
