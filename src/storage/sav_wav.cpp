/*
 * Encodes the whole clip in memory before any file is touched, so a clip that cannot be encoded
 * leaves an existing file as it was.
 */
#include "src/storage/sav_wav.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "src/data/owner_only_file.h"
#include "src/storage/wav_in_memory.h"

namespace {

// Folds only A to Z, so the result does not depend on the locale; a name that is just ".wav"
// already counts as ending in it.
bool EndsWithWav(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".wav";
}

}  // namespace

std::string SavWav::TargetPath(const std::string& fileName, const std::string& path) {
    // The ending is added without a check here, unlike for fileName: a path "a/b.wav" gives
    // "a/b.wav.wav".
    if (!path.empty()) return path + ".wav";
    std::string name = fileName;
    if (!EndsWithWav(name)) name += ".wav";
    return (std::filesystem::path(engine::Application::persistentDataPath()) / name).string();
}

bool SavWav::Save(const std::string& fileName, const engine::media::AudioClip& clip, const std::string& path) {
    const std::string file = TargetPath(fileName, path);
    engine::Log::Info(file);
    const std::vector<std::uint8_t> bytes = WavInMemory::Build(clip);
    if (bytes.empty()) {
        engine::Log::Error("Cannot write " + file + ": the sound is too long for a WAV file");
        return false;
    }
    return ZeltorKorvo::OwnerOnlyFile::Write(file, std::string(bytes.begin(), bytes.end()));
}
