#pragma once

#include <string>

namespace ZeltorKorvo::Panels {

// Texts filled into the editor's fields from existing questions and answers.
class TextLimit {
public:
    // The first `limit` characters (code points) of `text`; the whole text when the
    // limit is 0 or the text is not longer.
    static std::string Cut(const std::string& text, int limit);
};

}  // namespace ZeltorKorvo::Panels
