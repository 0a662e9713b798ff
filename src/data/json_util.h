#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ZeltorKorvo::Utils {

// Compact JSON texts of request bodies, entries in the order given.
class JsonUtil {
public:
    // A map from text to text in entry order (an answer of a question).
    using TextMap = std::vector<std::pair<std::string, std::string>>;
    // The values the writer knows; a bool is not one of them and is written as its text
    // form ("True"/"False") after two warnings.
    using Value = std::variant<std::string, std::vector<std::uint32_t>, std::vector<TextMap>, std::int64_t,
                               std::uint64_t, double, bool>;
    using Map = std::vector<std::pair<std::string, Value>>;

    // "" for an empty map; otherwise "{...}" without blanks, strings escaped as RFC 8259
    // asks. Logs "JSON string is <text>".
    static std::string CreateJSONString(const Map& map);
    static std::string CreateJSONString(const TextMap& map);
    // One JSON string literal with its quotes.
    static std::string Quote(const std::string& text);
};

}  // namespace ZeltorKorvo::Utils
