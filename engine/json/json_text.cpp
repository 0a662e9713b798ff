#include "engine/json/json_text.h"

#include <algorithm>

namespace engine::json {

namespace {

// The deepest nesting of arrays and objects in the text, ignoring brackets in strings.
// Stops counting once past `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) {
                return deepest;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<Json> Parse(std::string_view text, std::string* error) {
    // The parser would take a NUL byte for the end of the text and ignore what follows;
    // a raw NUL is never valid JSON.
    if (text.find('\0') != std::string_view::npos) {
        if (error != nullptr) {
            *error = "a NUL byte at offset " + std::to_string(text.find('\0'));
        }
        return std::nullopt;
    }
    // Copying and printing a value recurse once per level; a hostile text must not be
    // able to exhaust the stack that way.
    if (NestingDepth(text, kMaxNestingDepth) > kMaxNestingDepth) {
        if (error != nullptr) {
            *error = "arrays and objects nested deeper than " + std::to_string(kMaxNestingDepth) + " levels";
        }
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        if (error != nullptr) {
            *error = e.what();
        }
    } catch (const std::exception& e) {
        if (error != nullptr) {
            *error = e.what();
        }
    }
    return std::nullopt;
}

std::string Dump(const Json& value, int indent) {
    try {
        return value.dump(indent, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception&) {
        return std::string();
    }
}

}  // namespace engine::json
