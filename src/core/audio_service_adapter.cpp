/*
 * Wraps a bare clip in a full-volume AudioModel and plays it as a normal effect, not a one-shot,
 * so a clip requested while another is playing is dropped.
 */
#include "src/core/audio_service_adapter.h"

#include "src/core/audio_manager.h"
#include "src/core/audio_model.h"

void AudioServiceAdapter::PlayClip(std::shared_ptr<engine::media::AudioClip> clip) {
    auto* manager = audioManager;
    if (manager == nullptr || !clip) return;
    auto sound = std::make_shared<ZeltorKorvo::AudioModel>();
    sound->clip = std::move(clip);
    sound->volume = 1.0f;
    manager->PlaySFX(sound, false);
}
