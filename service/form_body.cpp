/*
 * Turns form text into decoded names and values. Parse cuts the text at "&" and at the first "="
 * of each pair, decodes both halves, checks them as UTF-8 and stores them; one bad part fails the
 * whole form. The getters then scan the stored fields, and ParseInteger is a separate step for
 * callers that need a number.
 */
#include "service/form_body.h"

#include <charconv>
#include <unordered_map>

namespace zeltor::service {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Writes through a plain pointer into a buffer sized up front: media fields run to megabytes.
std::optional<std::string> PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string out(text.size(), '\0');
    const char* in = text.data();
    const size_t size = text.size();
    char* w = out.data();
    for (size_t i = 0; i < size; ++i) {
        char c = in[i];
        if (c == '%') {
            // Both digits must lie inside the text: "%41" gives "A", while "%4" at the end fails.
            if (i + 2 >= size) return std::nullopt;
            int hi = HexValue(in[i + 1]);
            int lo = HexValue(in[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            *w++ = static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            *w++ = ' ';
        } else {
            *w++ = c;
        }
    }
    out.resize(static_cast<size_t>(w - out.data()));
    return out;
}

// Decodes each sequence from its lead byte, which gives the number of continuation bytes and the
// top bits of the code point. Empty text is valid.
bool IsValidUtf8(std::string_view text) {
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        unsigned char c = in[i];
        size_t extra = 0;
        unsigned int cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= size) return false;
        for (size_t k = 1; k <= extra; ++k) {
            unsigned char cc = in[i + k];
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Refuses code points written longer than needed, surrogates and values above 0x10FFFF.
        // For example, C0 80 decodes to 0, which is below 0x80 and so must not take two bytes.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
            cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

std::optional<long long> ParseInteger(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    long long value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early means trailing characters: "12a" is refused rather than read as 12.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<FormBody> FormBody::Parse(std::string_view text, bool* tooManyFields) {
    if (tooManyFields != nullptr) *tooManyFields = false;
    FormBody form;
    // Maps each name to its place in fields_, so that finding a repeat does not scan the fields
    // already stored.
    std::unordered_map<std::string, size_t> index;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view pair = text.substr(start, end - start);
        if (!pair.empty()) {
            size_t eq = pair.find('=');
            std::string_view rawName = pair.substr(0, eq);
            std::string_view rawValue = eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
            // Decoding comes after the cut, so "%26" in a value becomes "&" without ending the
            // field.
            auto name = PercentDecode(rawName, true);
            auto value = PercentDecode(rawValue, true);
            if (!name || !value || name->empty() || !IsValidUtf8(*name) || !IsValidUtf8(*value)) return std::nullopt;
            auto known = index.find(*name);
            if (known != index.end()) {
                // The repeat keeps the first place: "a=1&b=2&a=3" gives a=3, then b=2.
                form.fields_[known->second].second = std::move(*value);
            } else {
                if (form.fields_.size() >= kMaxFields) {
                    if (tooManyFields != nullptr) *tooManyFields = true;
                    return std::nullopt;
                }
                // The index copies the name and takes the size before the next line moves the name
                // away and adds the field.
                index.emplace(*name, form.fields_.size());
                form.fields_.emplace_back(std::move(*name), std::move(*value));
            }
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    return form;
}

bool FormBody::Has(const std::string& name) const { return Get(name).has_value(); }

// A field with nothing after its "=" gives an empty string, not nullopt, so Has is true and GetOr
// does not use the fallback.
std::optional<std::string> FormBody::Get(const std::string& name) const {
    for (const auto& field : fields_) {
        if (field.first == name) return field.second;
    }
    return std::nullopt;
}

std::string FormBody::GetOr(const std::string& name, const std::string& fallback) const {
    auto value = Get(name);
    return value ? *value : fallback;
}

}  // namespace zeltor::service
