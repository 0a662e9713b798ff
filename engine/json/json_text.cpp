#include "engine/json/json_text.h"

namespace engine::json {

std::optional<Json> Parse(std::string_view text, std::string* error) {
    // The parser would take a NUL byte for the end of the text and ignore what follows;
    // a raw NUL is never valid JSON.
    if (text.find('\0') != std::string_view::npos) {
        if (error != nullptr) {
            *error = "a NUL byte at offset " + std::to_string(text.find('\0'));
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
