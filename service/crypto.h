#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zeltor::service {

// Lower-case hex of the SHA-256 of the bytes.
std::string Sha256Hex(std::string_view bytes);
// Letters and digits from the operating system's random source.
std::string RandomToken(size_t length);
std::string Base64Encode(std::string_view bytes);
// Standard alphabet; padding required when the length is not a multiple of 4 after removing
// line breaks. Fails on any other character.
[[nodiscard]] std::optional<std::string> Base64Decode(std::string_view text);
// Lower-case hex of PBKDF2 with HMAC-SHA-256, one 32-byte block.
std::string Pbkdf2Sha256Hex(std::string_view password, std::string_view salt, int iterations);
// "pbkdf2_sha256$<iterations>$<salt>$<hex digest>"
std::string HashPassword(std::string_view password);
bool VerifyPassword(std::string_view password, std::string_view stored);
// Compares without leaking the position of the first difference through timing.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace zeltor::service
