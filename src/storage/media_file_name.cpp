/*
 * Reduces a media address to a bare file name that can be joined to a storage folder, by cutting
 * out the last segment, decoding it and refusing names with special meaning in a path.
 */
#include "src/storage/media_file_name.h"

#include "engine/text/percent_encoding.h"

namespace Storage {

namespace {

std::string_view LastSegment(std::string_view address) {
    // The query goes first because it may hold slashes: "a/b.png?u=c/d" must give "b.png", not
    // "d".
    const std::size_t cut = address.find_first_of("?#");
    if (cut != std::string_view::npos) address = address.substr(0, cut);
    const std::size_t slash = address.find_last_of('/');
    if (slash != std::string_view::npos) address = address.substr(slash + 1);
    return address;
}

}  // namespace

bool MediaFileName::Acceptable(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 is given explicitly, since the NUL inside the literal would otherwise end it
    // early.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

std::optional<std::string> MediaFileName::FromAddress(std::string_view address) {
    // Decoding follows the split, so an escaped slash ("%2F") appears inside the name and is
    // refused by Acceptable.
    const std::optional<std::string> decoded = engine::text::PercentEncoding::DecodeComponent(LastSegment(address));
    if (!decoded || !Acceptable(*decoded)) return std::nullopt;
    return decoded;
}

std::optional<std::string> MediaFileName::WithoutExtension(std::string_view address) {
    std::optional<std::string> name = FromAddress(address);
    if (!name) return std::nullopt;
    const std::size_t dot = name->find_last_of('.');
    // A leading dot is not an extension: ".wav" stays whole.
    if (dot != std::string::npos && dot > 0) name->erase(dot);
    // Checked again because cutting can leave a refused name: "..mp3" becomes ".".
    if (!Acceptable(*name)) return std::nullopt;
    return name;
}

std::string MediaFileName::Extension(std::string_view address) {
    const std::optional<std::string> name = FromAddress(address);
    if (!name) return {};
    const std::size_t dot = name->find_last_of('.');
    if (dot == std::string::npos || dot == 0) return {};
    return name->substr(dot + 1);
}

}  // namespace Storage
