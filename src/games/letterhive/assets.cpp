/*
 * Looks letter sprites up by name in a list filled on the first lookup. Reset empties the list and
 * clears loaded_, so the next lookup fills it again. Reset goes through Storage rather than
 * Instance, so the shutdown hook can clear the list without registering a hook again.
 */
#include "src/games/letterhive/assets.h"

#include "engine/core/log.h"
#include "engine/core/run_hooks.h"
#include "engine/media/asset_registry.h"
#include "engine/text/text_case.h"

namespace ZeltorKorvo::Letterhive {

Assets& Assets::Storage() {
    static Assets instance;
    return instance;
}

Assets& Assets::Instance() {
    // The sprites taken belong to the running player: forgotten when it shuts down.
    static const int key = 0;
    engine::RunHooks::Once(&key, [](engine::RunHooks& hooks) { hooks.AddShutdownHook([] { Reset(); }); });
    return Storage();
}

void Assets::Reset() {
    Storage().loaded_ = false;
    Storage().sprites_.clear();
}

void Assets::Load() {
    loaded_ = true;
    sprites_.clear();
    auto& shelf = engine::media::AssetRegistry::Sprites();
    for (const std::string& path : shelf.PathsIn(kFolder)) {
        // Keeps what follows the last slash; a path without one stays whole, because npos + 1
        // wraps to 0.
        sprites_.emplace_back(path.substr(path.find_last_of('/') + 1), shelf.Get(path));
    }
}

std::shared_ptr<engine::media::Sprite> Assets::GetSpriteFromLetter(const std::string& letter) {
    return GetSprite(engine::text::TextCase::ToLower(letter));
}

std::shared_ptr<engine::media::Sprite> Assets::GetSprite(const std::string& name) {
    if (!loaded_) Load();
    const std::string wanted = name == "?" ? "interrogation_sign" : name;
    std::shared_ptr<engine::media::Sprite> found;
    // Counts matches instead of stopping at the first, so a duplicated name is an error as well.
    int matches = 0;
    for (const auto& [spriteName, sprite] : sprites_) {
        if (spriteName != wanted) continue;
        found = sprite;
        ++matches;
    }
    if (matches == 1) return found;
    engine::Log::Error("Assets.GetSprite: " + std::to_string(matches) + " sprites named \"" + wanted + "\" in " +
                       kFolder);
    return nullptr;
}

}  // namespace ZeltorKorvo::Letterhive
