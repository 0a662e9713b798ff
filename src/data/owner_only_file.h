#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace ZeltorKorvo {

// Files the app writes under its data folder: folders owner-only (0700), files
// owner-only (0600), written atomically (a temporary file in the same folder, then a
// rename), so a failed write leaves the earlier file in place.
class OwnerOnlyFile {
public:
    // Creates the folder and its missing parents (0700). False with a logged error when
    // it cannot.
    [[nodiscard]] static bool EnsureFolder(const std::string& folder);
    // Replaces the file's content. False with a logged error when it cannot.
    [[nodiscard]] static bool Write(const std::string& path, const std::string& content);
    // The most Read takes: more than any stored picture, sound or record file.
    static constexpr std::size_t kMaxReadBytes = 64 * 1024 * 1024;
    // nullopt when the file is missing, unreadable, not a regular file or past kMaxReadBytes.
    static std::optional<std::string> Read(const std::string& path);
};

}  // namespace ZeltorKorvo
