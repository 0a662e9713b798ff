#pragma once

// What a test's loopback server saw of one request, kept apart from the server so that a
// test can read it without the HTTP library.

#include <cctype>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace zktest {

struct SeenRequest {
    std::string method;
    // Path and query as sent, without the leading "/".
    std::string target;
    // The decoded path, with its leading "/".
    std::string path;
    // Decoded query parameters; the last of a repeated name wins.
    std::map<std::string, std::string> query;
    std::multimap<std::string, std::string> headers;  // names as sent
    std::string body;

    // The first header of that name (case ignored); nullopt when absent.
    std::optional<std::string> Header(const std::string& name) const {
        for (const auto& [key, value] : headers) {
            if (key.size() != name.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < key.size() && same; ++i) {
                same = std::tolower(static_cast<unsigned char>(key[i])) ==
                       std::tolower(static_cast<unsigned char>(name[i]));
            }
            if (same) return value;
        }
        return std::nullopt;
    }
    std::string HeaderOr(const std::string& name, const std::string& absent = "<absent>") const {
        return Header(name).value_or(absent);
    }
};

}  // namespace zktest
