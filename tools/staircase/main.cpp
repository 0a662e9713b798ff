// Fails the build when a file of src/ includes or forward-declares what a higher floor, or
// a neighbour on its own floor, holds. Usage: staircase_check <source root>
#include <cstdio>
#include <filesystem>

#include "tools/staircase/staircase_check.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <source root>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    if (!std::filesystem::is_directory(root / "src")) {
        std::fprintf(stderr, "staircase_check: %s has no src/ folder\n", root.c_str());
        return 2;
    }
    staircase::StaircaseCheck check;
    check.AddTree(root);
    const auto violations = check.Violations();
    for (const auto& v : violations) std::fprintf(stderr, "%s\n", v.ToString().c_str());
    if (!violations.empty()) {
        std::fprintf(stderr, "staircase_check: %zu breach(es) of the floors of src/ (see the house plan)\n",
                     violations.size());
        return 1;
    }
    return 0;
}
