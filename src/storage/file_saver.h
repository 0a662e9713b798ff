#pragma once

#include <string>

namespace engine::media {
class Texture2D;
class AudioClip;
}  // namespace engine::media

namespace Storage {

// Writes offline files (owner-only, replacing the file whole). Each write reports
// whether it reached the disk; a failed write leaves an earlier file in place.
class FileSaver {
public:
    [[nodiscard]] bool SaveString(const std::string& text, const std::string& path);
    // "png" as the path's extension (any case) gives PNG; every other extension, or none,
    // JPEG at the default quality.
    [[nodiscard]] bool SaveImage(const engine::media::Texture2D& texture, const std::string& path);
    // Writes path + ".wav" (the extension is appended even when the path has one).
    [[nodiscard]] bool SaveAudio(const std::string& path, const engine::media::AudioClip& clip);
};

}  // namespace Storage
