/*
 * Translates between raw bytes and percent-encoded text in two dialects, form bodies and URL
 * components. The encoders walk the bytes, copy those their dialect leaves alone and escape the
 * rest, so a multi-byte UTF-8 character becomes several escapes. The public decoders share Decode,
 * whose flags choose the meaning of "+" and the treatment of a broken escape. Decoded bytes are
 * not checked for being valid UTF-8.
 */
#include "engine/text/percent_encoding.h"

namespace engine::text {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool IsAlnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Takes both letter cases and gives -1 for anything else, which Decode uses as its mark of a
// broken escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// c has to be unsigned: a negative char shifted right would index outside kHex. The byte 0xC3
// gives "%C3".
void AppendEscaped(std::string& out, unsigned char c) {
    out.push_back('%');
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 0x0F]);
}

// A "%" without two hex digits fails the whole text, or with `lenient` stays as it is.
std::optional<std::string> Decode(std::string_view text, bool plusIsSpace, bool lenient = false) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text, otherwise both values are -1. "%41" gives 4 *
            // 16 + 1 = 65, the letter A.
            const int hi = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
            const int lo = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
            if (hi < 0 || lo < 0) {
                if (!lenient) {
                    return std::nullopt;
                }
                // Just the "%" is copied, and the characters after it are read afresh, so "%%41"
                // becomes "%A".
                out.push_back(c);
                continue;
            }
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

std::string PercentEncoding::EncodeFormComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsAlnum(c) || c == '*' || c == '-' || c == '.' || c == '_') {
            out.push_back(ch);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            AppendEscaped(out, c);
        }
    }
    return out;
}

std::string PercentEncoding::EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Works as the test for the first pair because each pair writes at least its "=", even
        // when name and value are both empty.
        if (!out.empty()) {
            out.push_back('&');
        }
        out += EncodeFormComponent(name);
        out.push_back('=');
        out += EncodeFormComponent(value);
    }
    return out;
}

std::optional<std::string> PercentEncoding::DecodeFormComponent(std::string_view text) {
    return Decode(text, true);
}

std::string PercentEncoding::DecodeFormComponentLenient(std::string_view text) {
    // The lenient mode has no failing path, so the fallback merely unwraps the optional.
    return Decode(text, true, true).value_or(std::string());
}

std::string PercentEncoding::EncodeComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(ch);
        } else {
            AppendEscaped(out, c);
        }
    }
    return out;
}

std::optional<std::string> PercentEncoding::DecodeComponent(std::string_view text) {
    return Decode(text, false);
}

}  // namespace engine::text
