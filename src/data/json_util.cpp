/*
 * Builds JSON object text by appending to a string, entry by entry, in the order of the input.
 * Both CreateJSONString overloads return early for an empty map and otherwise pass the finished
 * text through Logged, which logs a masked form and hands the text itself back unchanged. Keys and
 * strings go through Quote, so escaping happens in one place.
 */
#include "src/data/json_util.h"

#include "engine/core/log.h"
#include "engine/json/json_text.h"
#include "engine/net/redact.h"
#include "engine/text/number_format.h"

namespace ZeltorKorvo::Utils {

namespace {

// An empty map gives "{}" here, so an empty map inside a list still holds its place. A key listed
// twice is written twice, as TextMap is a plain vector.
std::string Write(const JsonUtil::TextMap& map) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) out += ',';
        first = false;
        out += JsonUtil::Quote(key);
        out += ':';
        out += JsonUtil::Quote(value);
    }
    out += '}';
    return out;
}

std::string WriteValue(const JsonUtil::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return JsonUtil::Quote(*text);
    // List numbers become strings: {7, 12} gives ["7","12"], while a lone integer 7 further down
    // is written bare as 7.
    if (const auto* numbers = std::get_if<std::vector<std::uint32_t>>(&value)) {
        std::string out = "[";
        for (std::size_t i = 0; i < numbers->size(); ++i) {
            if (i > 0) out += ',';
            out += JsonUtil::Quote(std::to_string((*numbers)[i]));
        }
        return out + "]";
    }
    if (const auto* maps = std::get_if<std::vector<JsonUtil::TextMap>>(&value)) {
        std::string out = "[";
        for (std::size_t i = 0; i < maps->size(); ++i) {
            if (i > 0) out += ',';
            out += Write((*maps)[i]);
        }
        return out + "]";
    }
    if (const auto* n = std::get_if<std::int64_t>(&value)) return std::to_string(*n);
    if (const auto* n = std::get_if<std::uint64_t>(&value)) return std::to_string(*n);
    if (const auto* d = std::get_if<double>(&value)) return engine::text::NumberFormat::FormatDouble(*d);
    // Only bool is left at this point; an alternative added to Value needs its own branch above,
    // or std::get throws std::bad_variant_access.
    const std::string text = std::get<bool>(value) ? "True" : "False";
    engine::Log::Warning("parsing a value to json that isn't one of the handled cases!");
    engine::Log::Warning("value: " + text);
    return text;
}

std::string Logged(std::string text) {
    // The request body is masked like a logged reply: secrets never reach the log.
    const std::string shown = text.empty() ? std::string() : engine::net::RedactReply(text, "application/json", false);
    engine::Log::Info("JSON string is " + shown);
    return text;
}

}  // namespace

std::string JsonUtil::Quote(const std::string& text) { return engine::json::Dump(engine::json::Json(text)); }

std::string JsonUtil::CreateJSONString(const Map& map) {
    if (map.empty()) return {};
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) out += ',';
        first = false;
        out += Quote(key);
        out += ':';
        out += WriteValue(value);
    }
    out += '}';
    return Logged(std::move(out));
}

std::string JsonUtil::CreateJSONString(const TextMap& map) {
    if (map.empty()) return {};
    return Logged(Write(map));
}

}  // namespace ZeltorKorvo::Utils
