/*
 * Puts a backslash before LIKE's wildcards and before backslashes, so the needle 50% becomes the
 * pattern %50\%%.
 */
#include "service/like_pattern.h"

namespace zeltor::service {

std::string ContainsPattern(const std::string& needle) {
    std::string out = "%";
    for (char c : needle) {
        if (c == '%' || c == '_' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('%');
    return out;
}

}  // namespace zeltor::service
