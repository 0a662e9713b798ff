#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/media/sprite.h"

namespace ZeltorKorvo::Letterhive {

// The letter sprites: every sprite of the asset folder kFolder, taken once on first use
// and forgotten when the player shuts down.
// Sprites are named after the lower-case letter; "interrogation_sign" is the question mark.
class Assets {
public:
    static constexpr const char* kFolder = "Letterhiv Rezivu";

    static Assets& Instance();
    // Forgets the sprites taken, so that the next use takes the folder again (a new scene
    // that drew its letters anew).
    static void Reset();

    // The sprite of the lower-cased letter.
    std::shared_ptr<engine::media::Sprite> GetSpriteFromLetter(const std::string& letter);
    // The one sprite named `name` ("?" is looked up as "interrogation_sign"); none, with an
    // error logged, when there is no such sprite.
    std::shared_ptr<engine::media::Sprite> GetSprite(const std::string& name);

private:
    static Assets& Storage();
    void Load();
    bool loaded_ = false;
    std::vector<std::pair<std::string, std::shared_ptr<engine::media::Sprite>>> sprites_;
};

}  // namespace ZeltorKorvo::Letterhive
