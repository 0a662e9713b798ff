/*
 * Turns marked-up UTF-8 text into styled runs. Parse scans for '<' and asks ReadTag whether a
 * well-formed tag starts there; accepted tags change a stack of open tags and cut the text into
 * runs, while rejected ones stay in the literal span. A run's style is rebuilt from the base plus
 * the whole stack, so closing a tag brings back the outer style. Strip goes through the same
 * parser, so it agrees with Parse on what counts as a tag.
 */
#include "engine/ui/rich_text.h"

#include <cctype>
#include <cstdlib>
#include <ostream>

#include "engine/ui/utf8.h"

namespace engine::ui {

void PrintTo(const TextRun& run, std::ostream* os) {
    *os << "TextRun{\"" << Utf8::Encode(run.text) << "\", " << run.color.ToString() << (run.bold ? ", bold" : "")
        << (run.italic ? ", italic" : "") << ", size " << run.size << "}";
}

namespace {
// Gives 0 to 15 for a hex digit in either case and -1 for anything else, which ParseColor checks
// before combining two digits.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters for bytes above 127: std::tolower is undefined for negative values other
    // than EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from counting as both ends; unmatched quotes stay in the
    // value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

enum class Kind { Color, Bold, Italic, Size };

struct Tag {
    Kind kind;
    bool closing = false;
    Color color;
    float size = 0.0f;
};

// Reads a tag starting at '<' (index i) of the ASCII view; the end index on success.
std::optional<std::size_t> ReadTag(std::string_view s, std::size_t i, float baseSize, Tag& tag) {
    std::size_t close = s.find('>', i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = s.substr(i + 1, close - i - 1);
    if (body.empty()) return std::nullopt;
    tag.closing = body.front() == '/';
    if (tag.closing) body.remove_prefix(1);
    std::string_view name = body, value;
    std::size_t eq = body.find('=');
    if (eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = Unquote(body.substr(eq + 1));
    }
    // Case is ignored but spaces are kept, so <B> is a tag and < b> is not.
    std::string n = Lower(name);
    if (tag.closing && eq != std::string_view::npos) return std::nullopt;
    if (n == "b" || n == "i") {
        if (eq != std::string_view::npos) return std::nullopt;
        tag.kind = n == "b" ? Kind::Bold : Kind::Italic;
        return close + 1;
    }
    if (n == "color") {
        tag.kind = Kind::Color;
        if (tag.closing) return close + 1;
        auto c = RichText::ParseColor(value);
        if (!c) return std::nullopt;
        tag.color = *c;
        return close + 1;
    }
    if (n == "size") {
        tag.kind = Kind::Size;
        if (tag.closing) return close + 1;
        if (value.empty()) return std::nullopt;
        bool percent = value.back() == '%';
        if (percent) value.remove_suffix(1);
        std::string num(value);
        char* end = nullptr;
        float v = std::strtof(num.c_str(), &end);
        // strtof must use up the whole number, so 12px is rejected; the negated comparison also
        // rejects NaN.
        if (num.empty() || end != num.c_str() + num.size() || !(v >= 0.0f)) return std::nullopt;
        // Percent refers to the base size, not to an enclosing size tag: base 14 with 150% gives
        // 21.
        tag.size = percent ? baseSize * v / 100.0f : v;
        return close + 1;
    }
    return std::nullopt;
}
}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 255 so that six digits give an opaque colour; in #ff8000 the pair 80
        // becomes 8 * 16 + 0 = 128.
        int v[4] = {0, 0, 0, 255};
        for (std::size_t k = 0; k < hex.size() / 2; ++k) {
            int hi = Hex(hex[2 * k]), lo = Hex(hex[2 * k + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            v[k] = hi * 16 + lo;
        }
        return Color(static_cast<float>(v[0]) / 255.0f, static_cast<float>(v[1]) / 255.0f,
                     static_cast<float>(v[2]) / 255.0f, static_cast<float>(v[3]) / 255.0f);
    }
    struct Named {
        const char* name;
        unsigned rgb;
    };
    static const Named kNames[] = {
        {"aqua", 0x00ffff},   {"black", 0x000000},  {"blue", 0x0000ff},   {"brown", 0xa52a2a},
        {"cyan", 0x00ffff},   {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
        {"grey", 0x808080},   {"gray", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
        {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
        {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},    {"silver", 0xc0c0c0},
        {"teal", 0x008080},   {"white", 0xffffff},  {"yellow", 0xffff00},
    };
    std::string n = Lower(value);
    for (const auto& named : kNames) {
        if (n == named.name) {
            return Color(static_cast<float>((named.rgb >> 16) & 0xff) / 255.0f,
                         static_cast<float>((named.rgb >> 8) & 0xff) / 255.0f,
                         static_cast<float>(named.rgb & 0xff) / 255.0f, 1.0f);
        }
    }
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const TextRun& base) {
    std::vector<TextRun> runs;
    std::vector<Tag> open;
    TextRun current = base;
    current.text.clear();
    auto style = [&]() {
        TextRun r = base;
        r.text.clear();
        for (const Tag& t : open) {
            switch (t.kind) {
                case Kind::Color: r.color = t.color; break;
                case Kind::Bold: r.bold = true; break;
                case Kind::Italic: r.italic = true; break;
                case Kind::Size: r.size = t.size; break;
            }
        }
        return r;
    };
    // Must run after the stack has changed, because style() reads it; empty text adds no run, so
    // <b><i> yields none between the tags.
    auto flush = [&]() {
        if (!current.text.empty()) runs.push_back(current);
        current = style();
    };
    std::size_t literalStart = 0;
    auto addLiteral = [&](std::size_t end) {
        if (end > literalStart) current.text += Utf8::Decode(text.substr(literalStart, end - literalStart));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        Tag tag;
        auto end = ReadTag(text, i, base.size, tag);
        // Only this '<' is given up, and the scan goes on: in a < b <i>x</i> the first is literal
        // and <i> is still found.
        if (!end) continue;
        if (tag.closing) {
            // Only the innermost open tag can be closed; in <b><i>x</b> the </b> stays as text,
            // since literalStart does not move.
            if (open.empty() || open.back().kind != tag.kind) continue;
            addLiteral(i);
            open.pop_back();
        } else {
            addLiteral(i);
            open.push_back(tag);
        }
        flush();
        literalStart = *end;
        // The loop's increment then lands on the first byte after the tag.
        i = *end - 1;
    }
    addLiteral(text.size());
    if (!current.text.empty()) runs.push_back(current);
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    TextRun base;
    std::u32string all;
    for (const auto& r : Parse(text, base)) all += r.text;
    return Utf8::Encode(all);
}

}  // namespace engine::ui
