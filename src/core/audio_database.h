#pragma once

#include <memory>

#include "src/core/audio_model.h"

namespace ZeltorKorvo {

// The interface sounds, the data asset loaded by the name "Audio Database".
class AudioDatabase {
public:
    std::shared_ptr<AudioModel> mus_background;
    std::shared_ptr<AudioModel> sfx_buttonPress;
    std::shared_ptr<AudioModel> sfx_gradelist;

    // The asset of that name; nullptr for any other name. Its sounds are made in code:
    // a short click, a softer tick and a quiet looping pad.
    static std::unique_ptr<AudioDatabase> Load(const std::string& assetName);
};

}  // namespace ZeltorKorvo
