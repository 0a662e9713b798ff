/*
 * Keeps one program-wide shelf for each kind of asset and fills the sprite, clip and text shelves
 * from a folder tree. LoadFolder checks the folder, gathers and sorts its files and derives a key
 * for each, then AddFile picks a decoder by extension and stores the result. Templates arrive
 * separately through AddTemplate, which goes through Prefabs first. A file that fails is skipped
 * and the rest still load.
 */
#include "engine/media/asset_registry.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/file_reader.h"
#include "engine/core/log.h"
#include "engine/media/audio_clip.h"
#include "engine/media/mpeg_audio.h"
#include "engine/media/ogg_vorbis.h"
#include "engine/media/texture2d.h"
#include "engine/media/wav.h"
#include "engine/media/sprite.h"

namespace engine::media {
namespace {

namespace fs = std::filesystem;

// Larger files are not assets of this app; refusing them keeps a stray file from
// filling memory.
constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;


std::string Lower(std::string s) {
    // The unsigned char parameter matters, because std::tolower is undefined for negative values
    // other than EOF, which a signed char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Adds one file; false (with a warning) when it is not a readable asset of a known kind.
bool AddFile(const fs::path& file, const std::string& key) {
    const std::string ext = Lower(file.extension().string());
    const bool picture = ext == ".png" || ext == ".jpg" || ext == ".jpeg";
    const bool sound = ext == ".wav" || ext == ".ogg" || ext == ".mp3";
    const bool text = ext == ".json" || ext == ".txt" || ext == ".csv";
    // Other extensions are turned away before any reading, and without a log entry.
    if (!picture && !sound && !text) return false;
    std::string error;
    const std::optional<std::string> content = FileReader::Read(file.string(), kMaxFileBytes, &error);
    if (!content) {
        Log::Warning("Asset skipped (unreadable or too large): " + error);
        return false;
    }
    const std::vector<std::uint8_t> bytes(content->begin(), content->end());
    if (picture) {
        auto texture = Texture2D::Create(1, 1);
        if (!texture->LoadImage(bytes)) {
            Log::Warning("Asset skipped (not a readable picture): " + file.string());
            return false;
        }
        // The name is set before the texture is moved into the sprite, since the pointer is empty
        // afterwards.
        texture->name = file.stem().string();
        return AssetRegistry::Sprites().Add(key, media::Sprite::FromTexture(std::move(texture)));
    }
    if (sound) {
        const std::string name = file.stem().string();
        AudioReadResult read = ext == ".wav"   ? Wav::Decode(bytes, name)
                               : ext == ".ogg" ? OggVorbis::Decode(bytes, name)
                                               : MpegAudio::Decode(bytes, name);
        if (!read) {
            Log::Warning("Asset skipped (" + read.error + "): " + file.string());
            return false;
        }
        return AssetRegistry::Clips().Add(key, std::move(read.clip));
    }
    // Text is stored byte for byte; a .json file is not parsed or checked here.
    return AssetRegistry::Texts().Add(key, std::make_shared<const std::string>(bytes.begin(), bytes.end()));
}

}  // namespace

AssetShelf<std::shared_ptr<media::Sprite>>& AssetRegistry::Sprites() {
    // A function-local static is built on first use, so other static initializers can call this
    // whatever their order. The other shelves work the same way.
    static AssetShelf<std::shared_ptr<media::Sprite>> shelf;
    return shelf;
}

AssetShelf<std::shared_ptr<AudioClip>>& AssetRegistry::Clips() {
    static AssetShelf<std::shared_ptr<AudioClip>> shelf;
    return shelf;
}

AssetShelf<std::shared_ptr<Mesh>>& AssetRegistry::Meshes() {
    static AssetShelf<std::shared_ptr<Mesh>> shelf;
    return shelf;
}

AssetShelf<Prefab>& AssetRegistry::Templates() {
    static AssetShelf<Prefab> shelf;
    return shelf;
}

AssetShelf<std::shared_ptr<const std::string>>& AssetRegistry::Texts() {
    static AssetShelf<std::shared_ptr<const std::string>> shelf;
    return shelf;
}

bool AssetRegistry::AddTemplate(const std::string& path, PrefabFactory factory) {
    const std::string key = AssetShelf<Prefab>::Normalize(path);
    if (key.empty()) return false;
    Prefabs::Register(key, std::move(factory));
    // Register's outcome is read back through Has, so Load is called only for a key that is
    // present.
    if (!Prefabs::Has(key)) return false;
    return Templates().Add(key, Prefabs::Load(key));
}

int AssetRegistry::LoadFolder(const std::string& root, const std::string& folder) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::path(root), ec);
    if (ec) {
        Log::Warning("Asset folder not found: " + root);
        return 0;
    }
    // The folder is resolved before it is compared, so ".." parts and symbolic links in existing
    // directories are already followed.
    const fs::path start = fs::weakly_canonical(base / AssetShelf<int>::Normalize(folder), ec);
    const fs::path inside = start.lexically_relative(base);
    // Comparing path parts, not text prefixes, tells /data/assets2 from /data/assets: its relative
    // path is ../assets2 and is refused. The root itself gives "." and is accepted.
    if (ec || inside.empty() || *inside.begin() == "..") {
        Log::Warning("Asset folder refused (outside " + root + "): " + folder);
        return 0;
    }
    if (!fs::is_directory(start, ec)) {
        Log::Warning("Asset folder not found: " + start.string());
        return 0;
    }
    std::vector<fs::path> files;
    // The error_code forms avoid exceptions. An error while advancing ends the walk, and the files
    // gathered so far are still loaded.
    for (auto it = fs::recursive_directory_iterator(start, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    // Directory order is unspecified, so sorting makes the load order repeatable. That matters
    // when two files give the same key, as a.jpg and a.png do.
    std::sort(files.begin(), files.end());
    int added = 0;
    for (const fs::path& file : files) {
        // Keys are relative to root, not to folder, and use forward slashes: ui/Icon.png under
        // root becomes "ui/Icon" even when only ui is loaded.
        fs::path key = file.lexically_relative(base);
        key.replace_extension();
        if (AddFile(file, key.generic_string())) ++added;
    }
    return added;
}

// Only the shelves are cleared; factories that AddTemplate registered with Prefabs are not
// withdrawn here.
void AssetRegistry::Clear() {
    Sprites().Clear();
    Clips().Clear();
    Meshes().Clear();
    Templates().Clear();
    Texts().Clear();
}

}  // namespace engine::media
