/*
 * Ties the WebUtils download routines to a caller's component: the address and the callback go
 * into the routine, and the result reaches the caller only through that callback, since nothing is
 * returned.
 */
#include "src/storage/loader_utils.h"

#include "engine/core/component.h"

void LoaderUtils::LoadSpriteFromURL(engine::Component& component, const std::string& address,
                                    ZeltorKorvo::WebUtils::AssetCallback<engine::media::Sprite> callback) {
    component.StartRoutine(ZeltorKorvo::WebUtils::LoadSpriteFromURL(address, std::move(callback)));
}

void LoaderUtils::LoadAudioClipFromURL(engine::Component& component, const std::string& address,
                                       ZeltorKorvo::WebUtils::AssetCallback<engine::media::AudioClip> callback) {
    component.StartRoutine(ZeltorKorvo::WebUtils::LoadSoundClipFromURL(address, std::move(callback)));
}
