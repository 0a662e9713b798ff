/*
 * Recognises file addresses and turns them into local paths. LocalPathFromFileUrl strips the
 * scheme and an optional "localhost", cuts the query and fragment, and only then decodes the
 * percent escapes.
 */
#include "engine/net/file_url.h"

#include <algorithm>
#include <cctype>

namespace engine::net {

namespace {

constexpr std::string_view kScheme = "file://";

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

bool IsFileUrl(std::string_view url) {
    return url.size() >= kScheme.size() && EqualsIgnoreCase(url.substr(0, kScheme.size()), kScheme);
}

std::optional<std::string> LocalPathFromFileUrl(std::string_view url) {
    if (!IsFileUrl(url)) {
        return std::nullopt;
    }
    std::string_view rest = url.substr(kScheme.size());
    if (rest.size() >= 9 && EqualsIgnoreCase(rest.substr(0, 9), "localhost")) {
        rest.remove_prefix(9);
    }
    if (rest.empty() || rest.front() != '/') {
        return std::nullopt;
    }
    // Cutting before decoding keeps an escaped "%3F" or "%23" as part of the file name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    std::string path;
    path.reserve(rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // An escape without two hex digits is kept as written, so "/50%" stays "/50%".
        if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 && HexValue(rest[i + 2]) >= 0) {
            path += static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    // Checked after decoding, as "%00" becomes a NUL only there; C file functions would end the
    // path at it.
    if (path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return path;
}

}  // namespace engine::net
