#include "src/core/audio_service_adapter.h"

#include "src/core/audio_manager.h"
#include "src/core/audio_model.h"
#include "src/core/zeltor_lib.h"

void AudioServiceAdapter::PlayClip(std::shared_ptr<engine::media::AudioClip> clip) {
    auto* manager = (ZeltorKorvo::ZeltorLib::IsUp() ? &ZeltorKorvo::ZeltorLib::AudioManager() : nullptr);
    if (manager == nullptr || !clip) return;
    auto sound = std::make_shared<ZeltorKorvo::AudioModel>();
    sound->clip = std::move(clip);
    sound->volume = 1.0f;
    manager->PlaySFX(sound, false);
}
