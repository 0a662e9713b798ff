/*
 * Turns text, pictures and sounds into files: text and encoded pictures go through OwnerOnlyFile,
 * sounds through SavWav, and the outcome is passed back as a bool.
 */
#include "src/storage/file_saver.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/media/texture2d.h"
#include "src/data/owner_only_file.h"
#include "src/storage/sav_wav.h"

namespace Storage {

bool FileSaver::SaveString(const std::string& text, const std::string& path) {
    engine::Log::Info("Saving string into " + path);
    return ZeltorKorvo::OwnerOnlyFile::Write(path, text);
}

bool FileSaver::SaveImage(const engine::media::Texture2D& texture, const std::string& path) {
    engine::Log::Info("Saving image into " + path);
    // The dot stays in the extension: "a/b.PNG" gives ".PNG", and a name without one gives an
    // empty string.
    const std::string extension = std::filesystem::path(path).extension().string();
    const std::vector<std::uint8_t> bytes = texture.EncodeForExtension(extension);
    // Stopping before the write keeps an earlier picture from being replaced by an empty file.
    if (bytes.empty()) {
        engine::Log::Error("Cannot encode the picture for " + path);
        return false;
    }
    return ZeltorKorvo::OwnerOnlyFile::Write(path, std::string(bytes.begin(), bytes.end()));
}

bool FileSaver::SaveAudio(const std::string& path, const engine::media::AudioClip& clip) {
    return SavWav::Save(std::filesystem::path(path).filename().string(), clip, path);
}

}  // namespace Storage
