// The engine's modules (the folders of engine/) build on one another without going round:
// this test reads every `#include "engine/..."` line of engine/ and checks that no module
// reaches itself again along the includes (core and routine, and any other two or more),
// and that only the host itself and the test harness include the host (the top floor:
// modules hook into the world that core owns).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct Include {
    std::string file;  // relative to the source root
    int line = 0;
    std::string module;  // the included module
};

// Module -> the modules it includes.
using Graph = std::map<std::string, std::set<std::string>>;

// The module of a path below engine/ ("engine/core/world.h" -> "core"; "" for none).
std::string ModuleOf(const std::string& path) {
    if (path.rfind("engine/", 0) != 0) return {};
    const auto slash = path.find('/', 7);
    return slash == std::string::npos ? std::string() : path.substr(7, slash - 7);
}

std::vector<Include> EngineIncludes(const std::filesystem::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"(engine/[^"]+)\")");
    std::vector<Include> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "engine")) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            if (text.find('#') == std::string::npos) continue;
            std::smatch m;
            if (std::regex_search(text, m, include)) {
                out.push_back({std::filesystem::relative(entry.path(), root).generic_string(), number,
                               ModuleOf(m[1].str())});
            }
        }
    }
    return out;
}

Graph GraphOf(const std::vector<Include>& includes) {
    Graph graph;
    for (const auto& inc : includes) {
        const std::string from = ModuleOf(inc.file);
        if (!from.empty() && !inc.module.empty() && from != inc.module) graph[from].insert(inc.module);
    }
    return graph;
}

// A path of modules from `from` to `to` along the includes ({} when there is none).
std::vector<std::string> PathBetween(const Graph& graph, const std::string& from, const std::string& to) {
    std::map<std::string, std::string> cameFrom{{from, ""}};
    std::vector<std::string> queue{from};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const std::string at = queue[i];
        if (at == to) {
            std::vector<std::string> path;
            for (std::string step = to; !step.empty(); step = cameFrom[step]) path.insert(path.begin(), step);
            return path;
        }
        const auto it = graph.find(at);
        if (it == graph.end()) continue;
        for (const std::string& next : it->second) {
            if (cameFrom.emplace(next, at).second) queue.push_back(next);
        }
    }
    return {};
}

std::string Joined(const std::vector<std::string>& path) {
    std::string out;
    for (const auto& step : path) out += (out.empty() ? "" : " -> ") + step;
    return out;
}

// Why the two modules go round ("" when they do not).
std::string Cycle(const Graph& graph, const std::string& a, const std::string& b) {
    const auto there = PathBetween(graph, a, b);
    const auto back = PathBetween(graph, b, a);
    if (there.empty() || back.empty()) return {};
    return Joined(there) + " and " + Joined(back);
}

// The first cycle among all the modules, as "a -> b -> a" ("" when there is none): a depth
// first walk from every module in name order, a module on the walk's own path met again
// closing the cycle.
std::string AnyCycle(const Graph& graph) {
    enum class Mark { Unseen, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string found;
    std::function<bool(const std::string&)> visit = [&](const std::string& at) {
        marks[at] = Mark::OnPath;
        path.push_back(at);
        const auto it = graph.find(at);
        if (it != graph.end()) {
            for (const std::string& next : it->second) {
                const Mark mark = marks.count(next) ? marks[next] : Mark::Unseen;
                if (mark == Mark::OnPath) {
                    std::vector<std::string> cycle(std::find(path.begin(), path.end(), next), path.end());
                    cycle.push_back(next);
                    found = Joined(cycle);
                    return true;
                }
                if (mark == Mark::Unseen && visit(next)) return true;
            }
        }
        path.pop_back();
        marks[at] = Mark::Done;
        return false;
    };
    for (const auto& [module, uses] : graph) {
        if ((!marks.count(module) || marks[module] == Mark::Unseen) && visit(module)) return found;
    }
    return {};
}

bool MayIncludeHost(const std::string& module) { return module == "host" || module == "testing"; }

TEST(EngineModules, ModuleOfAPath) {
    EXPECT_EQ(ModuleOf("engine/core/world.h"), "core");
    EXPECT_EQ(ModuleOf("engine/render/sdl/sdl_renderer.cpp"), "render");
    EXPECT_EQ(ModuleOf("engine/stray.h"), "");
    EXPECT_EQ(ModuleOf("src/core/zeltor_lib.h"), "");
}

TEST(EngineModules, FindsCyclesDirectAndThroughOthers) {
    struct Case {
        const char* name;
        Graph graph;
        bool cycle;
    };
    const std::vector<Case> cases = {
        {"one way", {{"routine", {"core"}}, {"core", {"math"}}}, false},
        {"both ways", {{"routine", {"core"}}, {"core", {"routine"}}}, true},
        {"round through a third", {{"routine", {"core"}}, {"core", {"ui"}}, {"ui", {"routine"}}}, true},
        {"a cycle elsewhere", {{"routine", {"core"}}, {"ui", {"render"}}, {"render", {"ui"}}}, false},
        {"no includes", {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!Cycle(c.graph, "core", "routine").empty(), c.cycle) << c.name;
    }
}

TEST(EngineModules, FindsACycleAmongAnyModules) {
    struct Case {
        const char* name;
        Graph graph;
        const char* cycle;  // the cycle reported; "" for none
    };
    const std::vector<Case> cases = {
        {"no includes", {}, ""},
        {"a staircase", {{"ui", {"render", "core"}}, {"render", {"media", "core"}}, {"media", {"core"}}, {"core", {"math"}}}, ""},
        {"two modules both ways", {{"media", {"render"}}, {"render", {"media"}}}, "media -> render -> media"},
        {"round through a third",
         {{"anim", {"ui"}}, {"ui", {"render"}}, {"render", {"anim"}}, {"core", {"math"}}},
         "anim -> ui -> render -> anim"},
        {"a cycle below a module that is in none",
         {{"host", {"render"}}, {"render", {"media"}}, {"media", {"text"}}, {"text", {"media"}}},
         "media -> text -> media"},
        {"shared floors are no cycle", {{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d"}}, {"d", {}}}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnyCycle(c.graph), c.cycle) << c.name;
    }
}

TEST(EngineModules, TheScanSeesTheEngine) {
    const auto graph = GraphOf(EngineIncludes(ZK_SOURCE_DIR));
    ASSERT_TRUE(graph.count("routine")) << "the scan found no engine sources under " << ZK_SOURCE_DIR;
    EXPECT_TRUE(graph.at("routine").count("core"));
    EXPECT_TRUE(graph.at("host").count("routine"));
}

TEST(EngineModules, CoreAndRoutineDoNotGoRound) {
    const auto graph = GraphOf(EngineIncludes(ZK_SOURCE_DIR));
    const std::string why = Cycle(graph, "core", "routine");
    EXPECT_TRUE(why.empty()) << "core and routine include each other: " << why;
}

TEST(EngineModules, NoModulesGoRound) {
    const auto graph = GraphOf(EngineIncludes(ZK_SOURCE_DIR));
    const std::string cycle = AnyCycle(graph);
    EXPECT_TRUE(cycle.empty()) << "engine modules include each other round: " << cycle;
}

TEST(EngineModules, OnlyTheHostAndTheHarnessIncludeTheHost) {
    for (const auto& inc : EngineIncludes(ZK_SOURCE_DIR)) {
        const std::string from = ModuleOf(inc.file);
        if (inc.module == "host") {
            EXPECT_TRUE(MayIncludeHost(from)) << inc.file << ":" << inc.line << " includes engine/host/";
        }
    }
}

}  // namespace
