/*
 * Converts colours to hexadecimal text and back. HexTocolor strips the prefixes from a copy, reads
 * each channel with HexPair and scales 0-255 down to 0-1, while unusable text goes through one
 * shared failure path.
 */
#include "src/games/wobbler/color_tools.h"

#include <cstdio>

#include "engine/core/log.h"

namespace ZeltorKorvo::Wobbler {

namespace {

// The caller must make sure that two characters exist at this position. "7E" gives 7 * 16 + 14 =
// 126.
std::optional<int> HexPair(const std::string& text, std::size_t at) {
    int value = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

void EraseAll(std::string& text, const std::string& what) {
    // Each search restarts at the beginning, so a match formed by an earlier removal is caught
    // too: "00xx" becomes "0x" and then empty.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what)) text.erase(at, what.size());
}

}  // namespace

std::string ColorTools::ColorToHex(const engine::Color32& color) {
    // Six digits plus the terminating zero.
    char out[7];
    std::snprintf(out, sizeof out, "%02X%02X%02X", color.r, color.g, color.b);
    return out;
}

std::optional<engine::Color> ColorTools::HexTocolor(const std::string& text) {
    std::string hex = text;
    EraseAll(hex, "0x");
    EraseAll(hex, "#");
    auto fail = [&text]() -> std::optional<engine::Color> {
        engine::Log::Error("ColorTools.HexTocolor: \"" + text + "\" is not a hexadecimal colour; use six or eight digits");
        return std::nullopt;
    };
    if (hex.size() < 6) return fail();
    const auto r = HexPair(hex, 0), g = HexPair(hex, 2), b = HexPair(hex, 4);
    if (!r || !g || !b) return fail();
    int a = 255;
    // With seven digits, or more than eight, the extra ones are ignored.
    if (hex.size() == 8) {
        const auto alpha = HexPair(hex, 6);
        if (!alpha) return fail();
        a = *alpha;
    }
    return engine::Color(static_cast<float>(*r) / 255.0f, static_cast<float>(*g) / 255.0f,
                         static_cast<float>(*b) / 255.0f, static_cast<float>(a) / 255.0f);
}

}  // namespace ZeltorKorvo::Wobbler
