#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/staircase/source_scan.h"

namespace staircase {

// Checks a tree of app sources against the staircase: every quoted include of a file below
// src/, and every class it forward-declares that a file below src/ defines, must lie in its
// own folder or on a lower floor. A forward declaration of a class defined nowhere in src/
// (an engine or library type) is not the app's to judge.
class StaircaseCheck {
public:
    struct Violation {
        std::string file;  // relative to the source root, "src/..."
        int line = 0;
        std::string what;  // "includes src/ui/x.h" or "forward-declares A::B (defined in src/ui/x.h)"
        std::string why;   // the rule it breaks

        // "src/core/x.h:12: error: includes src/ui/y.h: runs up from floor 5 to floor 6"
        std::string ToString() const;
    };

    // Adds one source by its path relative to the source root ("src/core/zeltor_lib.h").
    void Add(const std::string& path, const std::string& text);
    // Adds every .h and .cpp below `root`/src.
    void AddTree(const std::filesystem::path& root);

    std::size_t FileCount() const { return files_.size(); }
    std::size_t IncludeCount() const;
    std::size_t ForwardDeclarationCount() const;
    // The breaches, in file order, then line order.
    std::vector<Violation> Violations() const;

private:
    std::map<std::string, SourceScan> files_;
};

}  // namespace staircase
