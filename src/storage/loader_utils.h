#pragma once

#include <string>

#include "src/storage/web_utils.h"

namespace engine {
class Component;
}

// Starts a WebUtils download as a routine on the given component (it stops with it).
class LoaderUtils {
public:
    static void LoadSpriteFromURL(engine::Component& component, const std::string& address,
                                  ZeltorKorvo::WebUtils::AssetCallback<engine::media::Sprite> callback);
    static void LoadAudioClipFromURL(engine::Component& component, const std::string& address,
                                     ZeltorKorvo::WebUtils::AssetCallback<engine::media::AudioClip> callback);
};
