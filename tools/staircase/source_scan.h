#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace staircase {

// What one C++ source says about its neighbours: the quoted includes, the classes it
// forward-declares and the classes it defines, both at namespace scope and by their fully
// qualified names ("ZeltorKorvo::UI::WindowManager"). Comments, string literals, class and
// function bodies and anonymous namespaces are skipped; macro calls that end without a
// semicolon (the record macro) do not hide the declaration after them.
class SourceScan {
public:
    struct Include {
        int line = 0;
        std::string target;  // as written between the quotes
    };
    struct Name {
        int line = 0;
        std::string qualified;
    };

    std::vector<Include> includes;
    std::vector<Name> forwardDeclarations;
    std::vector<Name> definitions;

    static SourceScan Read(std::string_view text);
};

}  // namespace staircase
