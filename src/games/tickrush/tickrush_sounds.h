#pragma once

#include <memory>
#include <string>

#include "engine/media/audio_clip.h"

namespace ZeltorKorvo::Tickrush {

// Synthesises the game's music and effects and files them in the asset registry under
// the paths the sound manager loads ("Sounds/SFX/sfx_laser" and so on).
class TickrushSounds {
public:
    static constexpr int kRate = 22050;

    // Adds every clip that the registry does not hold yet.
    static void Register();
    // Also the win jingle and the fireworks, which the scene hands over directly.
    static std::shared_ptr<engine::media::AudioClip> Make(const std::string& name);
};

}  // namespace ZeltorKorvo::Tickrush
