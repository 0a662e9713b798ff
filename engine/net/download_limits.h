#pragma once

#include <cstddef>

namespace engine::net {

// The most a reply body may hold, by what it is for. A reply past its cap, or one that
// announces a longer Content-Length, is refused as a failed request and its body is not
// kept. Local file reads through file addresses keep to the same caps.
struct DownloadLimits {
    static constexpr std::size_t kMiB = 1024 * 1024;
    // Replies read as text (JSON, error pages); the default of every request.
    static constexpr std::size_t kJsonReplyBytes = 32 * kMiB;
    static constexpr std::size_t kPictureBytes = 32 * kMiB;
    static constexpr std::size_t kSoundBytes = 48 * kMiB;
    // The most of a reply body the log ever shows.
    static constexpr std::size_t kLoggedBodyBytes = 512;
};

}  // namespace engine::net
