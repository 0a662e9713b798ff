#pragma once

#include <string>

namespace engine::media {
class AudioClip;
}

// Writes sound clips as 16-bit PCM WAV files (44-byte header, then the samples).
class SavWav {
public:
    static constexpr int HEADER_SIZE = 44;

    // With a non-empty path the file is path + ".wav" and fileName is not used;
    // otherwise the data folder joined with fileName (".wav" appended unless it already
    // ends in ".wav", case ignored). The folder is created when missing; the file is
    // owner-only and replaced whole. False (with a logged error) when it cannot be
    // written, so a full or read-only disk is not reported as saved.
    [[nodiscard]] static bool Save(const std::string& fileName, const engine::media::AudioClip& clip,
                                   const std::string& path = "");
    // The file Save writes for these arguments.
    static std::string TargetPath(const std::string& fileName, const std::string& path);
};
