#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Storage {

// The stored file name of a media address (a service URL, a placeholder URL or a local
// path): its last path segment, without query or fragment, percent-decoded. Names that
// could leave their folder are refused, so the item is then not stored, read or deleted.
class MediaFileName {
public:
    // nullopt when the name is empty, ".", "..", or holds "/", "\" or NUL, or when its
    // percent escapes are malformed.
    static std::optional<std::string> FromAddress(std::string_view address);
    // FromAddress without its last extension ("s1.mp3" gives "s1"); refused like
    // FromAddress when nothing usable is left.
    static std::optional<std::string> WithoutExtension(std::string_view address);
    // The extension of the stored name without its dot, "" when there is none.
    static std::string Extension(std::string_view address);

private:
    static bool Acceptable(const std::string& name);
};

}  // namespace Storage
