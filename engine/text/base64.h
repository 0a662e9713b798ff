#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// Base64 of RFC 4648: the standard alphabet with "=" padding, no line breaks.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    // Accepts the standard alphabet with correct padding; ASCII white space anywhere
    // is skipped. Anything else (other characters, a wrong length, padding inside the
    // text) gives nullopt.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
    static std::optional<std::string> DecodeToString(std::string_view text);
};

}  // namespace engine::text
