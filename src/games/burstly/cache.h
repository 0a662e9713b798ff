#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/media/audio_clip.h"
#include "engine/media/texture2d.h"

namespace ZeltorKorvo::Burstly {

// Pictures and sounds by address; the first entry for an address stays. Made on first
// use of Instance() and emptied when the player that made it shuts down.
class Cache {
public:
    static Cache& Instance();

    void SetTexture(const std::string& url, std::shared_ptr<engine::media::Texture2D> texture);
    void SetAudioClip(const std::string& url, std::shared_ptr<engine::media::AudioClip> clip);
    // Null when the address has no entry.
    std::shared_ptr<engine::media::Texture2D> GetTexture(const std::string& url) const;
    std::shared_ptr<engine::media::AudioClip> GetAudioClip(const std::string& url) const;

private:
    std::map<std::string, std::shared_ptr<engine::media::Texture2D>> textureList_;
    std::map<std::string, std::shared_ptr<engine::media::AudioClip>> audioClipList_;
};

}  // namespace ZeltorKorvo::Burstly
