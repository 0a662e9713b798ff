/*
 * Converts between bytes and Base64 text. Encode packs three bytes into a 24-bit number and cuts
 * it into four 6-bit indexes into kAlphabet; Decode reverses this through kReverse, a table built
 * from the same alphabet at compile time. The string overloads only change the type around these
 * two. Decode reports bad input as nullopt, while empty input is valid and gives an empty result.
 */
#include "engine/text/base64.h"

#include <array>

namespace engine::text {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> MakeReverse() {
    std::array<int, 256> table{};
    for (int& v : table) {
        // -1 marks characters outside the alphabet, since 0 is the real value of 'A'.
        v = -1;
    }
    for (int i = 0; i < 64; ++i) {
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise be a
        // negative index in the lookups.
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    }
    return table;
}

constexpr std::array<int, 256> kReverse = MakeReverse();

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The bytes 4D 61 6E form 0x4D616E, which splits into 19, 22, 5 and 46 and so gives
        // "TWFu".
        const std::uint32_t v = (static_cast<std::uint32_t>(bytes[i]) << 16) |
                                (static_cast<std::uint32_t>(bytes[i + 1]) << 8) | bytes[i + 2];
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // One byte left fills two characters, the second with four zero bits at its end: 4D gives
        // 19 and 16, so "TQ==".
        const std::uint32_t v = static_cast<std::uint32_t>(bytes[i]) << 16;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t v = (static_cast<std::uint32_t>(bytes[i]) << 16) |
                                (static_cast<std::uint32_t>(bytes[i + 1]) << 8);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!IsSpace(c)) {
            compact.push_back(c);
        }
    }
    // White space is already gone here, so line breaks in the text don't disturb the count.
    if (compact.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    out.reserve(compact.size() / 4 * 3);
    for (std::size_t i = 0; i < compact.size(); i += 4) {
        const bool last = i + 4 == compact.size();
        int padding = 0;
        std::uint32_t v = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = compact[i + j];
            if (c == '=') {
                // Padding only in the last two places of the last group, and only at its end.
                if (!last || j < 2) {
                    return std::nullopt;
                }
                ++padding;
                // Padding shifts in six zero bits, which keeps the real bytes at the same places
                // in v as in a full group.
                v <<= 6;
                continue;
            }
            // Rejects a character after padding, as in "TQ=A".
            if (padding > 0) {
                return std::nullopt;
            }
            const int d = kReverse[static_cast<unsigned char>(c)];
            if (d < 0) {
                return std::nullopt;
            }
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        out.push_back(static_cast<std::uint8_t>((v >> 16) & 0xFF));
        // One "=" drops the last byte and two drop the last two, so "TQ==" gives the single byte
        // 4D.
        if (padding < 2) {
            out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
        }
        if (padding < 1) {
            out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        }
    }
    return out;
}

std::optional<std::string> Base64::DecodeToString(std::string_view text) {
    auto bytes = Decode(text);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine::text
