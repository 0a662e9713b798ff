#pragma once

#include <memory>
#include <string>

#include "engine/core/prefabs.h"
#include "engine/media/asset_shelf.h"

namespace engine {
class Mesh;
}
namespace engine::media {

class AudioClip;
class Sprite;

// The assets of the app by path: sprites, sound clips, meshes, object templates and
// texts (data files such as stroke lists). Features that make art or sounds in code add
// them here; LoadFolder adds the files of a folder under assets/. Shared by the whole
// process; Clear empties it (tests, a new player).
class AssetRegistry {
public:
    static AssetShelf<std::shared_ptr<media::Sprite>>& Sprites();
    static AssetShelf<std::shared_ptr<AudioClip>>& Clips();
    static AssetShelf<std::shared_ptr<Mesh>>& Meshes();
    static AssetShelf<Prefab>& Templates();
    static AssetShelf<std::shared_ptr<const std::string>>& Texts();

    // Registers factory as a template under path (also as a prefab of that name, so
    // Prefabs::Instantiate(path) builds it). False without a running player.
    static bool AddTemplate(const std::string& path, PrefabFactory factory);

    // Adds the files below root/folder, keyed by their path under root without the
    // extension ("Scriblet/Letters/A" for root/Scriblet/Letters/A.json): ".png", ".jpg"
    // and ".jpeg" as sprites, ".wav", ".ogg" and ".mp3" as clips (named after the file),
    // ".json", ".txt" and ".csv" as texts. A file that does not decode is skipped with a
    // warning. A folder outside root is refused. Returns the number of assets added.
    static int LoadFolder(const std::string& root, const std::string& folder = "");

    static void Clear();
};

}  // namespace engine::media
