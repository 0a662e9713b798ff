/*
 * Keeps a scan of each source under its path and compares what the files reach for with the floors
 * of the folders involved. Add and AddTree fill files_; Violations then indexes which files define
 * which class and judges includes and forward declarations through StaircaseRule. Add every source
 * before calling Violations, because a forward declaration whose definer is not in files_ is
 * passed over.
 */
#include "tools/staircase/staircase_check.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/staircase/staircase_rule.h"

namespace staircase {

std::string StaircaseCheck::Violation::ToString() const {
    return file + ":" + std::to_string(line) + ": error: " + what + ": " + why;
}

// Adding the same path again replaces its earlier scan.
void StaircaseCheck::Add(const std::string& path, const std::string& text) { files_[path] = SourceScan::Read(text); }

void StaircaseCheck::AddTree(const std::filesystem::path& root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The path must begin with src/ and use forward slashes, because Violations and FolderOf
        // match on that prefix.
        Add(std::filesystem::relative(entry.path(), root).generic_string(), text.str());
    }
}

std::size_t StaircaseCheck::IncludeCount() const {
    std::size_t count = 0;
    for (const auto& [path, scan] : files_) count += scan.includes.size();
    return count;
}

std::size_t StaircaseCheck::ForwardDeclarationCount() const {
    std::size_t count = 0;
    for (const auto& [path, scan] : files_) count += scan.forwardDeclarations.size();
    return count;
}

std::vector<StaircaseCheck::Violation> StaircaseCheck::Violations() const {
    // Qualified class name -> the files that define it.
    std::map<std::string, std::vector<std::string>> definers;
    for (const auto& [path, scan] : files_) {
        for (const auto& name : scan.definitions) definers[name.qualified].push_back(path);
    }
    std::vector<Violation> out;
    for (const auto& [path, scan] : files_) {
        if (path.rfind("src/", 0) != 0) continue;
        const std::string from = StaircaseRule::FolderOf(path);
        std::vector<Violation> found;
        for (const auto& inc : scan.includes) {
            // Only targets written from the source root are judged; other quoted includes are left
            // alone.
            if (inc.target.rfind("src/", 0) != 0) continue;
            const std::string why = StaircaseRule::Breach(from, StaircaseRule::FolderOf(inc.target));
            if (!why.empty()) found.push_back({path, inc.line, "includes " + inc.target, why});
        }
        for (const auto& declared : scan.forwardDeclarations) {
            const auto it = definers.find(declared.qualified);
            if (it == definers.end()) continue;
            // The declaration is sound when any folder that defines the name may be reached.
            std::string why;
            std::string where;
            for (const std::string& definer : it->second) {
                const std::string breach = StaircaseRule::Breach(from, StaircaseRule::FolderOf(definer));
                if (breach.empty()) {
                    why.clear();
                    break;
                }
                // Keeps the first breach in path order, so the message names the same definer on
                // each run over the same files.
                if (why.empty()) {
                    why = breach;
                    where = definer;
                }
            }
            if (!why.empty()) {
                found.push_back({path, declared.line, "forward-declares " + declared.qualified + " (defined in " + where + ")", why});
            }
        }
        // Includes were gathered before declarations, so both lists are merged by line here. A
        // stable sort keeps an include ahead of a declaration on the same line.
        std::stable_sort(found.begin(), found.end(), [](const Violation& a, const Violation& b) { return a.line < b.line; });
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

}  // namespace staircase
