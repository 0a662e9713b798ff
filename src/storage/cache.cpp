/*
 * Builds one shared Cache on first use and looks media up by address in two maps. Both getters
 * return null for an unknown address and leave the map as it was.
 */
#include "src/storage/cache.h"

#include "engine/core/run_hooks.h"

namespace ZeltorKorvo {

namespace {

std::unique_ptr<Cache>& Slot() {
    static std::unique_ptr<Cache> instance;
    return instance;
}

}  // namespace

Cache& Cache::Instance() {
    std::unique_ptr<Cache>& slot = Slot();
    if (!slot) {
        slot = std::make_unique<Cache>();
        // Emptying the slot, rather than only the maps, makes the next Instance call build a new
        // cache and register this hook again; references taken before that must not be used after
        // it.
        engine::RunHooks::AtEnd([] { Slot().reset(); });
    }
    return *slot;
}

void Cache::SetAudioClip(const std::string& address, std::shared_ptr<engine::media::AudioClip> clip) {
    audioClipList.emplace(address, std::move(clip));
}

std::shared_ptr<engine::media::AudioClip> Cache::GetAudioClip(const std::string& address) const {
    const auto it = audioClipList.find(address);
    return it == audioClipList.end() ? nullptr : it->second;
}

void Cache::SetTexture(const std::string& address, std::shared_ptr<engine::media::Texture2D> texture) {
    textureList.emplace(address, std::move(texture));
}

std::shared_ptr<engine::media::Texture2D> Cache::GetTexture(const std::string& address) const {
    const auto it = textureList.find(address);
    return it == textureList.end() ? nullptr : it->second;
}

void Cache::ClearCache() { textureList.clear(); }

}  // namespace ZeltorKorvo
