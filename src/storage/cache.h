#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine::media {
class AudioClip;
class Texture2D;
}  // namespace engine::media

namespace ZeltorKorvo {

// Downloaded media by address for the whole run of a player: sound clips are added and
// never removed; pictures until ClearCache. Main thread only. Dropped when the player that
// was current at its first use shuts down.
class Cache {
public:
    static Cache& Instance();

    // Adds the pair when the address has no entry yet; an existing entry stays.
    void SetAudioClip(const std::string& address, std::shared_ptr<engine::media::AudioClip> clip);
    std::shared_ptr<engine::media::AudioClip> GetAudioClip(const std::string& address) const;
    void SetTexture(const std::string& address, std::shared_ptr<engine::media::Texture2D> texture);
    std::shared_ptr<engine::media::Texture2D> GetTexture(const std::string& address) const;
    // Empties the pictures only; the sound clips stay.
    void ClearCache();

    std::map<std::string, std::shared_ptr<engine::media::Texture2D>> textureList;
    std::map<std::string, std::shared_ptr<engine::media::AudioClip>> audioClipList;
};

}  // namespace ZeltorKorvo
