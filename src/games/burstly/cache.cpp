/*
 * Keeps downloaded pictures and sounds in two maps behind one shared instance, which a run-end
 * hook destroys.
 */
#include "src/games/burstly/cache.h"

#include <utility>

#include "engine/core/run_hooks.h"

namespace ZeltorKorvo::Burstly {

namespace {

std::unique_ptr<Cache>& Live() {
    static std::unique_ptr<Cache> live;
    return live;
}

}  // namespace

Cache& Cache::Instance() {
    auto& live = Live();
    if (!live) {
        live = std::make_unique<Cache>();
        // Registered only when an instance is made, so a call after the reset makes a fresh cache
        // with its own hook. References from before the reset must not be kept.
        engine::RunHooks::AtEnd([] { Live().reset(); });
    }
    return *live;
}

void Cache::SetTexture(const std::string& url, std::shared_ptr<engine::media::Texture2D> texture) {
    // emplace ignores a second texture for the same url; operator[] would replace the first.
    textureList_.emplace(url, std::move(texture));
}

void Cache::SetAudioClip(const std::string& url, std::shared_ptr<engine::media::AudioClip> clip) {
    audioClipList_.emplace(url, std::move(clip));
}

std::shared_ptr<engine::media::Texture2D> Cache::GetTexture(const std::string& url) const {
    auto found = textureList_.find(url);
    return found != textureList_.end() ? found->second : nullptr;
}

std::shared_ptr<engine::media::AudioClip> Cache::GetAudioClip(const std::string& url) const {
    auto found = audioClipList_.find(url);
    return found != audioClipList_.end() ? found->second : nullptr;
}

}  // namespace ZeltorKorvo::Burstly
